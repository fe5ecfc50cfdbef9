/*
 * Picks a flight plan by the type of the running mission and has a Pilot fly it. A mission that is
 * not in play, or a type without a plan, is refused with DriverError before the pilot exists, so
 * no frame has run.
 */
#include "driver/pilot/flight_plans.h"

#include <map>

#include "game/core/state/phase.h"

namespace tools {
namespace {

using game::Config;

const std::map<int, void (*)(Pilot&)> planByType = {
    {Config::typeCheckpoint, plans::ringCourse},
    {Config::typeTutorial, plans::tutorial},
    {Config::typeRescueHeli, plans::ladderRescue},
    {Config::typeCanadair, plans::fireFighting},
    {Config::typeWreck, plans::lifting},
    {Config::typeDockerBoat, plans::lifting},
    {Config::typeTempest, plans::stormLanding},
    {Config::typeFollowMe, plans::keepUp},
    {Config::typeEscortShip, plans::stayClose},
    {Config::typeNoEscapeMagnet, plans::stayClose},
    {Config::typeRadarFind, plans::stayClose},
    {Config::typeSpotlightFind, plans::nightSearch},
    {Config::typeNoEscapeRocket, plans::tankHunt},
    {Config::typeDemolitionCount, plans::roadClearing},
};

}  // namespace

void flyMission(Driver& driver, const PilotOrders& orders) {
    if (Config::MissionStep != Config::mstepInGame) throw DriverError("no mission is running");
    const auto plan = planByType.find(game::currentMissionType());
    if (plan == planByType.end()) throw DriverError("there is no flight plan for this mission");

    Pilot pilot(driver, orders.mostSeconds);
    pilot.sloppy = orders.sloppy;
    // Returns alike when the plan ends, play ends or time runs out, so a caller who needs the
    // outcome must read it from the game.
    pilot.fly(plan->second);
}

}  // namespace tools
