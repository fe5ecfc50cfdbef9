#include "content/missions/missions.h"

#include <map>

#include <fmt/core.h>

#include "content/missions/courses/courses.h"
#include "content/missions/kit/mission_builder.h"
#include "content/missions/rescues/rescues.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

const std::map<int, MissionDefinition (*)()> definitions = {
    {1, coastTutorial},         {4, riverRings},      {5, burningCars}, {8, oldCarInTheForest},
    {9, containersFromTheShip}, {10, villageFire},    {11, castaway},   {15, climberInTheRain},
    {16, oxygenInTheStorm},     {21, canyonTutorial},
};

}  // namespace

std::optional<MissionDefinition> missionDefinition(int id) {
    const auto found = definitions.find(id);
    return found == definitions.end() ? std::nullopt : std::optional(found->second());
}

void registerMissions() {
    for (const auto& [id, define] : definitions) {
        resources().addTemplate(fmt::format("mission/M{}-prefab", id),
                                [define = define](Object& root) {
                                    MissionBuilder mission(root);
                                    define().build(mission);
                                });
    }
}

}  // namespace content
