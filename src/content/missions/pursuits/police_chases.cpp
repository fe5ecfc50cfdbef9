/*
 * Builds the missions in which a robber's car is chased round a closed lap of roads with a police
 * car behind it. A Chase holds all that differs between them: the lap, the speed and the capture
 * terms. The helicopter's start and both cars are measured along the same route, and the cars wait
 * until the game is under way. A cue stops the police car when the script reports the end.
 */
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/missions/pursuit/chase_mission.h"

namespace content {
namespace {

using namespace coast::junctions;

// Metres along the lap, from where the helicopter starts.
constexpr float robbersLead = 95;
// 35 behind the robber. Both cars get the same speed, so the police car is not meant to close that
// gap.
constexpr float policeLead = 60;

struct Chase {
    std::vector<Vec3> lap;
    float speed;
    Capture capture;

    // In the right lane, so the order of the junctions decides the side of the road as well as the
    // direction. The first junction has to be repeated at the end, or the loop stays open.
    Path route() const { return coast::roads().route(lap, inRightLane); }
};

MissionCar addCar(MissionBuilder& mission, const Coachwork& car, const Chase& chase, float lead) {
    const MissionCar added = addMissionCar(
        mission.root(), car,
        {.route = chase.route(), .speed = chase.speed, .startAt = lead, .loops = true});
    // Without this the cars would be far ahead before the player can move.
    setOffWithThePlayer(added);
    return added;
}

void build(MissionBuilder& mission, const Chase& chase) {
    mission.root().add<SetTrafic>();
    const MissionCar robber = addCar(mission, vehicles::robbersCar(), chase, robbersLead);
    const MissionCar police = addCar(mission, vehicles::policeCar(), chase, policeLead);
    beaconOn(mission, robber.object);

    ChaseMission& script = mission.script<ChaseMission>();
    // Comes after the cars, since the marker needs the robber's body.
    equipForCapture(mission, script, robber.body, chase.capture);
    script.aicar = robber.driver;
    script.siren = mission.sound(sounds::wailingSiren);
    script.siren->playsWhenEnabled = true;
    script.sirenDist = 260;
    // The cue belongs to the police car and holds only its driver, because the local MissionCar is
    // gone when this function returns.
    when(
        police.object, [&script] { return script.isFinnished; },
        [&driver = police.driver] { driver.driving = false; });
}

MissionDefinition missionOf(Chase chase) {
    // Above the beginning of the lap, so the leads of 95 and 60 are also the cars' distances from
    // the player along the road.
    return {.start = placeAlong(chase.route(), 0).above(18),
            .startsInAir = true,
            .camera = pursuitCamera,
            .build = [chase](MissionBuilder& mission) { build(mission, chase); }};
}

}  // namespace

MissionDefinition robberInTheCity() {
    // The lap begins and ends at the same corner, which closes it. A capture of 22 seconds works
    // out at about 4.5 in a hundred per second.
    return missionOf({.lap = {city(1, 2), city(5, 2), city(5, 4), city(1, 4), city(1, 2)},
                      .speed = 21,
                      .capture = {.seconds = 22, .range = 70}});
}

MissionDefinition robberOnTheCoastRoad() {
    return missionOf({.lap = {lighthouseTurn, yardTurn, crossroads, cityNorthWest, citySouthWest,
                              lighthouseTurn},
                      .speed = 27,
                      .capture = {.seconds = 23, .range = 62}});
}

}  // namespace content
