/*
 * Builds escort missions from a route, a speed and an end pad. A car drives the route, a script
 * follows it, and a trigger across the road near the end reports to that script. The helicopter
 * starts above the route's beginning with the car a little ahead, and the car waits for the
 * script's countdown before it sets off. The public functions differ just in the data that they
 * pass.
 */
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "engine/physics/collider.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/state/layers.h"
#include "game/missions/escort/follow_car.h"

namespace content {
namespace {

using namespace coast::junctions;
using namespace coast::places;

// Metres along the route at which the car waits, while the helicopter starts at 0, so the car is
// in front from the outset.
constexpr float headStart = 32;
constexpr float brakingDistance = 22;
// From the first control input, for a new player to take off and turn toward the car before it
// drives away and the distance counts.
constexpr float takeOffTime = 3;

struct Escort {
    Path route;
    float speed;
    Place endPad;
};

// Needs the script and the car to exist already, as the line keeps both. The box is 24 wide and 4
// deep, a thin gate across the road, and lies on the vehicles' layer for the car to set off.
void addFinish(MissionBuilder& mission, FollowCar& script, const MissionCar& car, Place place) {
    Object& finish = mission.point("Finish", place);
    finish.layer = layers::vehicleZone;
    finish.add<Collider>({.shape = BoxShape{{24, 12, 4}}, .trigger = true});
    FinishEscort& line = finish.add<FinishEscort>();
    line.mission = script;
    line.aicar = car.driver;
}

void build(MissionBuilder& mission, const Escort& escort) {
    mission.root().add<SetTrafic>();
    const MissionCar limousine =
        addMissionCar(mission.root(), vehicles::limousine(),
                      {.route = escort.route, .speed = escort.speed, .startAt = headStart});
    FollowCar& script = mission.script<FollowCar>();
    script.aiCar = limousine.object;
    script.stopCheck = beaconOn(mission, limousine.object);
    script.DistanceFailed = 110;
    script.delay.waitBegin = takeOffTime;
    // The script's own count decides, so car and script agree on when the escort begins. The
    // reference is to the script's field, which must live as long as the car waits.
    setOffWhen(limousine, [&delay = script.delay] { return delay.countBegin >= delay.waitBegin; });
    // The gate stands 22 m before the route's end, which leaves the car that much road to stop on
    // after crossing it.
    addFinish(mission, script, limousine,
              placeAlong(escort.route, lengthOf(escort.route) - brakingDistance));
    mission.endPad({.at = escort.endPad});
}

// The helicopter may go 12 faster than the car, 28 against 16 on the way to the harbour and 33
// against 21 over the pass, so a player who falls behind can catch up.
MissionDefinition missionOf(Escort escort) {
    return {.start = placeAlong(escort.route, 0).above(15),
            .startsInAir = true,
            .topSpeed = escort.speed + 12,
            .camera = pursuitCamera,
            .build = [escort](MissionBuilder& mission) { build(mission, escort); }};
}

}  // namespace

MissionDefinition escortToTheHarbour() {
    // The junctions are in driving order, and the first also fixes where the helicopter starts.
    return missionOf({.route = coast::roads().route(
                          {city(1, 5), city(1, 3), city(4, 3), city(4, 1), city(2, 1), harbourGate},
                          onCentreLine),
                      .speed = 16,
                      .endPad = quayWest});
}

MissionDefinition escortOverThePass() {
    return missionOf({.route = coast::roads().route({baseYard, passSummit, village}, onCentreLine),
                      .speed = 21,
                      .endPad = villageGreen});
}

}  // namespace content
