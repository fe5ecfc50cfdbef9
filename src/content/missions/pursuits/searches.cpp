/*
 * Builds two missions in which the target must first be found and then captured. In the night
 * search a parked truck is hidden in a lane drawn by chance, and a beacon leads to the warehouses
 * first. In the radar search a car waits behind a barn and drives off on a prepared route once the
 * chase begins. Both hand a target to the capture kit, but only the car starts out as that target.
 */
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/night.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "engine/scene/chance.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/missions/pursuit/radar_mission.h"

namespace content {
namespace {

using namespace coast::junctions;
using namespace coast::places;

void buildNightSearch(MissionBuilder& mission) {
    ChaseMission1& script = mission.script<ChaseMission1>();
    equipForNight(mission, script);
    const Coachwork truck = vehicles::truck();
    // Drawn anew whenever the mission is built, so the truck's lane cannot be learnt by heart.
    const Place lane = rulesRandom().oneOf(warehouseLanes);
    // Leaves the truck switched off but known to the script, together with its goal.
    hideInTheDark(script, addParkedVehicle(mission.root(), truck, lane), truck.size);

    Object& beacon = mission.beacon(warehouses);
    script.placeFind = beacon;
    // The truck is still hidden, so the marker goes to the beacon's column of light for now. With
    // no range given, the minimum distance is 0.
    equipForCapture(mission, script, *beacon.findChild("LightColumn")->get<MeshView>(),
                    {.seconds = 11});
    mission.zone<DockerBslow2>({warehouses, 150}).myMission = script;
    when(
        beacon, [&script] { return script.waypointPathed; },
        [&beacon] { beacon.setActive(false); });
}

// Round the barn, down its track, and along the road to the far side of the map.
Path getaway() {
    constexpr Vec3 bendOfTrack{1100, 0, 490};
    const Path road = coast::roads().route({baseGate, farm, crossroads, yardTurn}, inRightLane);
    // The point of the road network nearest to the end of the track.
    const Place gate = coast::roads().nearest({1010, 500});
    // 14 beyond the gate in the direction of travel, so that the car swings into its lane instead
    // of turning on the spot.
    const float joinsAt = distanceAlong(road, gate.spot()) + 14;
    // The curve is drawn flat, through points beside the barn, the bend and a point 85 per cent of
    // the way from there to the gate.
    Path way = curveThrough({flat(behindTheBarn), flat(hiddenBarn.shifted({-18, 0, 18})),
                             flat(hiddenBarn.shifted({-26, 0, -10})), bendOfTrack,
                             lerp(bendOfTrack, flat(gate), 0.85f), flat(placeAlong(road, joinsAt))},
                            Road::pointSpacing);
    // Gives the flat curve its height back, point by point, so that the car follows the ground.
    for (Vec3& point : way) point = coast::map().onGround(onMap(point));
    // One spacing further on, because the curve already ends at the joining point and a doubled
    // point would leave a step of no length.
    const Path onward = stretchOf(road, joinsAt + Road::pointSpacing, lengthOf(road));
    way.insert(way.end(), onward.begin(), onward.end());
    return way;
}

void buildRadarSearch(MissionBuilder& mission) {
    constexpr float radarRange = 900;
    mission.root().add<SetTrafic>();
    const MissionCar robber =
        addMissionCar(mission.root(), vehicles::robbersCar(), {.route = getaway(), .speed = 20});
    // The flag is static, so the cue needs no script, which is only created further down.
    setOffWhen(robber, [] { return RadarMission::isCHASING; });
    robber.object.addChild("Beacon", {worldUp});

    RadarMission& script = mission.script<RadarMission>();
    // The beam of the search plays no part here: the robber's body is the marked target from the
    // beginning.
    equipForCapture(mission, script, robber.body, {.seconds = 25, .range = 80});
    script.aicar = robber.driver;
    script.Radar = addRadar(mission.object(), robber.object, radarRange);
}

}  // namespace

// From the sea, so as to look along the lanes.
MissionDefinition truckInTheNight() {
    // The 400 to the south is well outside the zone of 150 round the warehouses, so the search
    // place has yet to be reached.
    return {.start = warehouses.shifted({50, 34, -400}).toward(warehouses),
            .startsInAir = true,
            .topSpeed = 32,
            .camera = pursuitCamera,
            .spotlit = true,
            .build = buildNightSearch};
}

// It faces away from him, so that the radar has something to tell.
MissionDefinition robberInHiding() {
    return {.start = coast::map().padOf(20).turned(-80),
            .camera = asidePursuitCamera,
            .build = buildRadarSearch};
}

}  // namespace content
