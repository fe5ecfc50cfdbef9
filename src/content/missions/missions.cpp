/*
 * Links pad ids to the functions that define missions, and serves them in two ways: as a
 * definition to read, and as a template that builds the mission's objects. Both go through the
 * same table, so a new mission needs one entry here.
 */
#include "content/missions/missions.h"

#include <map>

#include <fmt/core.h>

#include "content/missions/courses/courses.h"
#include "content/missions/kit/mission_builder.h"
#include "content/missions/pursuits/pursuits.h"
#include "content/missions/rescues/rescues.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

// Holds functions instead of finished definitions, so routes and places are worked out when a
// mission is asked for, not during static initialisation. Ids must be unique: a map keeps one
// entry for each.
const std::map<int, MissionDefinition (*)()> definitions = {
    {1, coastTutorial},
    {2, escortToTheHarbour},
    {3, robberInTheCity},
    {4, riverRings},
    {5, burningCars},
    {6, landslide},
    {7, tankInTheFarmland},
    {8, oldCarInTheForest},
    {9, containersFromTheShip},
    {10, villageFire},
    {11, castaway},
    {12, tankInTheCity},
    {13, escortOverThePass},
    {14, robberOnTheCoastRoad},
    {15, climberInTheRain},
    {16, oxygenInTheStorm},
    {17, helicopterChase},
    {18, truckInTheNight},
    {19, boatChase},
    {20, robberInHiding},
    {21, canyonTutorial},
};

}  // namespace

// An id that is not in the table gives nullopt. Every call makes a new definition.
std::optional<MissionDefinition> missionDefinition(int id) {
    const auto found = definitions.find(id);
    return found == definitions.end() ? std::nullopt : std::optional(found->second());
}

void registerMissions() {
    for (const auto& [id, define] : definitions) {
        // The init-capture copies the function pointer, so the lambda does not depend on the
        // loop's variables.
        resources().addTemplate(fmt::format("mission/M{}-prefab", id),
                                [define = define](Object& root) {
                                    MissionBuilder mission(root);
                                    // The temporary definition lives to the end of this statement,
                                    // so its build function stays valid while it runs.
                                    define().build(mission);
                                });
    }
}

}  // namespace content
