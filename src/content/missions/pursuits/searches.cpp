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
    const Place lane = rulesRandom().oneOf(warehouseLanes);
    hideInTheDark(script, addParkedVehicle(mission.root(), truck, lane), truck.size);

    Object& beacon = mission.beacon(warehouses);
    script.placeFind = beacon;
    equipForCapture(mission, script, *beacon.findChild("LightColumn")->get<MeshView>(),
                    {.seconds = 11});
    mission.zone<DockerBslow2>({warehouses, 150}).myMission = script;
    when(beacon, [&script] { return script.waypointPathed; }, [&beacon] { beacon.setActive(false); });
}

// Across the field to the road, and along that to the far side of the map.
Path getaway() {
    const Path road = coast::roads().route({baseGate, farm, crossroads, yardTurn}, inRightLane);
    const float joinsAt = distanceAlong(road, behindTheBarn.spot()) + 40;
    Path way = curveThrough({behindTheBarn, behindTheBarn.shifted({-60, 0, 12}),
                             placeAlong(road, joinsAt - 30).toTheRight(-14), placeAlong(road, joinsAt)},
                            Road::pointSpacing);
    for (Vec3& point : way) point = coast::map().onGround(onMap(point));
    const Path onward = stretchOf(road, joinsAt + Road::pointSpacing, lengthOf(road));
    way.insert(way.end(), onward.begin(), onward.end());
    return way;
}

void buildRadarSearch(MissionBuilder& mission) {
    constexpr float radarRange = 900;
    mission.root().add<SetTrafic>();
    const MissionCar robber =
        addMissionCar(mission.root(), vehicles::robbersCar(), {.route = getaway(), .speed = 20});
    setOffWhen(robber, [] { return RadarMission::isCHASING; });
    robber.object.addChild("Beacon", {worldUp});

    RadarMission& script = mission.script<RadarMission>();
    equipForCapture(mission, script, robber.body, {.seconds = 25, .range = 80});
    script.aicar = robber.driver;
    script.Radar = addRadar(mission.object(), robber.object, radarRange);
}

}  // namespace

MissionDefinition truckInTheNight() {
    return {.start = warehouses.shifted({380, 38, 10}).toward(warehouses),
            .startsInAir = true,
            .topSpeed = 32,
            .camera = {.angle = 24},
            .build = buildNightSearch};
}

// It faces away from him, so that the radar has something to tell.
MissionDefinition robberInHiding() {
    return {.start = coast::map().padOf(20).turned(-80), .build = buildRadarSearch};
}

}  // namespace content
