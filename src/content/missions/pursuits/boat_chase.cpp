/*
 * Lays out a boat's flight around the islets and the chase after it. A single curve gives the
 * mooring, the chain of checkpoints that the boat steers by and the helicopter's start. The boat
 * is created with its pilot switched off, and its foam follows the pilot's state from then on.
 */
#include <utility>

#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "content/vehicles/models/speedboat.h"
#include "engine/physics/body.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/missions/escort/boat_chasing.h"
#include "game/missions/escort/boat_move.h"

namespace content {
namespace {

using namespace coast::places;

constexpr float checkpointSpacing = 30;

// A point at the water's level on the given bearing, 30 m clear of the islet's radius.
Vec3 off(const Place& islet, float bearing) {
    return flat(islet.headed(bearing).ahead(coast::places::isletRadius + 30));
}

// A slalom: outside the palm islet, inside the next, and outside the rock.
Path route() {
    // The bearings run upward around the palm islet and downward around the rescue islet, which
    // makes the curve swing from one side to the other. Changing their order would bend the route
    // back on itself.
    return curveThrough(
        {flat(beach.shifted({130, 0, -130})), off(palmIslet, 60), off(palmIslet, 120),
         off(palmIslet, 180), off(palmIslet, 250), off(rescueIslet, 60), off(rescueIslet, 0),
         off(rescueIslet, 300), off(rockIslet, 115), off(rockIslet, 180), off(rockIslet, 250),
         bay.shifted({0, 0, -70})},
        checkpointSpacing);
}

// Links the chain from its end, so that each checkpoint's successor already exists. With four
// points it makes 3, 2 and 1: 3 gets no successor, 2 gets 3, 1 gets 2, and 1 is returned. Point 0
// is left out because the boat is moored there. The way needs at least two points.
AIChecks& addCheckpoints(Object& parent, const Path& way) {
    Object& all = parent.addChild("Checkpoints");
    Ref<AIChecks> next;
    for (std::size_t index = way.size() - 1; index > 0; --index) {
        AIChecks& check = all.addChild("Checkpoint", {way[index]}).add<AIChecks>();
        check.nextId = std::exchange(next, check);
    }
    return *next;
}

void churnWater(const Object& wake, bool churning) {
    for (const auto& foam : wake.findAllBelow<ParticleEmitter>()) foam->emitting = churning;
}

BoatMove& addBoat(MissionBuilder& mission) {
    const Path way = route();
    const Place mooring = placeAlong(way, 0);
    Object& boat = mission.root().addChild("Speedboat", mooring.above(BoatMove::rideHeight).pose());
    boat.add<Body>({.kinematic = true});
    // The boat's own origin rides at rideHeight, so hull and water are lowered by as much to meet
    // the surface.
    Object& hull = boat.addChild("Hull", {{0, -BoatMove::rideHeight, 0}});
    addSpeedboat(hull);
    Object& wake = boat.addChild("Water", {{0, -BoatMove::rideHeight, 2}});
    // Moves the hull's foam below the water object, where churnWater looks for emitters. Without
    // this the switches below would miss it.
    hull.findChild("Wake")->setParent(&wake);

    BoatMove& pilot = boat.add<BoatMove>();
    pilot.setEnabled(false);
    pilot.firstCheck = addCheckpoints(mission.root(), way);
    pilot.watterEffect = wake;
    pilot.MAXTURN = 45;
    pilot.MAXSPEED = 5;
    pilot.maxSpeedAccelerato = true;
    pilot.accelSpeed = 1.2f;
    pilot.maximumoSpeed = 20;

    // No foam at the mooring; the first watcher starts it once the pilot is enabled, and the
    // second stops it at the finish.
    churnWater(wake, false);
    // The captured references name objects in the scene, not locals, so they outlast this
    // function. The watcher is tied to the boat.
    when(
        boat, [&pilot] { return pilot.isEnabled(); }, [&wake] { churnWater(wake, true); });
    when(
        boat, [&pilot] { return pilot.isFinnish; }, [&wake] { churnWater(wake, false); });
    return pilot;
}

void build(MissionBuilder& mission) {
    BoatChasing& script = mission.script<BoatChasing>();
    script.boatMove = addBoat(mission);
    // Reads boatMove, so it has to follow the line above.
    script.boat = script.boatMove->object();
    script.waitGo = 5;
    script.loseDistance = 130;
    beaconOn(mission, *script.boat);
}

}  // namespace

MissionDefinition boatChase() {
    // Works the route out again from the same constants, so the start always matches the boat's
    // mooring.
    return {.start = placeAlong(route(), 0).moved({4, 10, -18}),
            .startsInAir = true,
            .topSpeed = 30,
            .camera = overheadPursuitCamera,
            .build = build};
}

}  // namespace content
