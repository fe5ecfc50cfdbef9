// An old car from a forest clearing to the wrecking yard, and three containers from ship to quay.
#include "content/maps/coast/coast.h"
#include "content/missions/rescues/kit/loads.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/missions/rescues/rescues.h"
#include "content/models/gear/gear.h"
#include "content/palette.h"
#include "content/scenes/start_pads.h"
#include "content/vehicles/models/vehicles.h"
#include "content/vehicles/vehicle_looks.h"
#include "game/missions/lifting/docker_boat.h"
#include "game/missions/lifting/wreck_main.h"

namespace content {
namespace {

using namespace coast::places;

// Tells the slow zone at the destination from the one at the pick-up, which has the same type and
// keeps its default ID.
constexpr int dropOffZone = 1;

void buildOldCar(MissionBuilder& mission) {
    WreckMain& script = mission.script<WreckMain>();
    // This has to precede addLoad, which needs the "AllMagnet" object made here.
    equipForLifting(mission, script);
    const Coachwork car = vehicles::oldCar();
    // The model and the collision box come from the same coachwork, so they match in size.
    addLoad(mission, forestClearing.headed(60), parkedModel(car), car.size);
    // A zone of 20 by 20 has a trigger of 13 by 13, so the car has to come well inside the painted
    // edge.
    addDropZone(mission, wreckingYard, {20, 20}).add<WreckEnd>();

    script.SlowModeGrab = mission.zone<WreckSlowmode>({forestClearing, 65}).object();
    mission.zone<WreckSlowmode>({wreckingYard, 65}).ID = dropOffZone;
    script.myBeacon = mission.beacon(forestClearing);
    script.beaconPos2 = mission.point("beaconPos2", wreckingYard);
    script.CameraFirstPos =
        mission.point("CameraFirstPos", forestClearing.shifted({-3, 3.5f, -11}), forestClearing);
    script.ForcePosHeli = mission.point("ForcePosHeli", atRest(yardForecourt));

    // The star's height is counted from the ground at its own spot, so uneven land between it and
    // the clearing does not bring it too low.
    mission.star<WreckStar>(coast::map().onGround(forestClearing.spot() + Vec2(95, 20)).above(42));
    mission.star<WreckStar>(coast::map().onGround(forest.spot() + Vec2(-170, 10)).above(45));
    mission.endPad({.at = yardForecourt});
}

void addContainers(MissionBuilder& mission) {
    const SharedMaterial paint = makeMaterial({.gloss = 0.15f});
    // The containers stand at -16, -2 and 12 along the deck. The material is shared, since the
    // colour belongs to each mesh.
    float along = -16;
    for (const Color color : {palette::red, palette::teal, palette::orange}) {
        const Model model{{{share(gear::container(color)), paint}}};
        addLoad(mission, shipDeck.ahead(along).turned(90), model, gear::containerSize).canFlip =
            true;
        along += 14;
    }
}

// Just below the surface of the whole sea.
void addDrowningVolume(MissionBuilder& mission, DockerBoat& script) {
    constexpr float depth = 30, freeboard = 0.5f;
    // The centre is half the depth below the top face, so the box reaches from 0.5 under the sea's
    // surface down to 30.5. A load that merely skims the water does not touch it.
    Object& water = mission.point("Water", {{0, coast::seaLevel - freeboard - depth / 2, 0}});
    // This is the same layer as that of the drop zones, so the volume meets loads in the same way.
    water.layer = layers::loadZone;
    water.add<Collider>({.shape = BoxShape{{mapSide, depth, mapSide}}, .trigger = true});
    water.add<loseWater>().mission = script;
}

void buildContainers(MissionBuilder& mission) {
    DockerBoat& script = mission.script<DockerBoat>();
    equipForLifting(mission, script);
    addContainers(mission);
    // The trigger over this zone measures 15 by 23.
    addDropZone(mission, quay, {22, 30}).add<DockerBend>();
    addDrowningVolume(mission, script);

    script.slowModeGrab = mission.zone<DockerBslow>({shipDeck, 36}).object();
    // The zone is kept in a reference because it is needed twice: for its ID and for the script,
    // which holds both slow zones here.
    DockerBslow& atPlatform = mission.zone<DockerBslow>({quay, 24});
    atPlatform.ID = dropOffZone;
    script.slowModeDrop = atPlatform.object();
    script.beacon = mission.beacon(shipDeck);
    script.pos2 = mission.point("pos2", quay);
    script.moveBeacon = true;
    script.CameraFirstPos =
        mission.point("CameraFirstPos", shipDeck.moved({22, 12, -32}), shipDeck);

    mission.star<DockerBstar>(ship.shifted({-60, 22, -70}));
    mission.endPad({.at = quayWest});
}

}  // namespace

MissionDefinition oldCarInTheForest() {
    return {.start = coast::map().padOf(8).above(40).toward(forestClearing),
            .startsInAir = true,
            .camera = gearCamera,
            .build = buildOldCar};
}

MissionDefinition containersFromTheShip() {
    // This mission sets a top speed of its own; the one with the old car leaves that field at its
    // default.
    constexpr float harbourSpeed = 20;
    return {.start = ship.shifted({-110, 30, -150}).toward(shipDeck),
            .startsInAir = true,
            .topSpeed = harbourSpeed,
            .camera = gearCamera,
            .build = buildContainers};
}

}  // namespace content
