/*
 * Builds a mission in which the player follows an AI helicopter through the city, along the river
 * and down to the village green. One course drives the leader from start to landing, and the
 * player's start is derived from the same first point, so moving that point moves both. The follow
 * script sits on the leader's pilot object, which also owns the cue that puts out the beacon.
 */
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "content/scenes/start_pads.h"
#include "content/vehicles/ai_helicopter.h"
#include "game/missions/escort/follow_me_copter.h"

namespace content {
namespace {

using namespace coast::junctions;
using namespace coast::places;

constexpr Place takeOver = city(0, 1).above(26).headed(90);

// The -330 need not lie exactly on the river: the point becomes a distance along its path and then
// a place on it, so the course follows the water.
Place overTheRiver(float northing, float height) {
    const Path& river = coast::river();
    return placeAlong(river, distanceAlong(river, {-330, northing})).above(height);
}

Path course() {
    // Beside the middle of the green, which is left to the end pad. The last two points of the
    // course share this spot, 30 up and then at rest, so the leader comes straight down.
    const Place landing = villageGreen.shifted({4, 0, 22});
    return {takeOver,
            city(2, 1).above(24),
            city(2, 3).above(34),
            city(0, 3).above(26),
            heliport.shifted({-130, 36, 0}),
            overTheRiver(-220, 24),
            overTheRiver(-90, 14),
            overTheRiver(70, 34),
            underNorthBridge.above(52),
            overTheRiver(305, 46),
            overTheRiver(445, 16),
            overTheRiver(570, 36),
            landing.above(30),
            atRest(landing)};
}

void build(MissionBuilder& mission) {
    Object& instructor =
        addAiHelicopter(mission.root(), {.course = course(), .speed = 17, .paint = palette::yellow})
            .pilot.object();
    FollowMeCopter& script = instructor.add<FollowMeCopter>();
    script.DistanceFailed = 85;
    script.heliStop = sounds::engineStop();
    Object& beacon = beaconOn(mission, instructor);
    when(
        instructor, [&script] { return script.StopScoring; },
        [&beacon] { beacon.setActive(false); });
    mission.endPad({.at = villageGreen});
}

}  // namespace

MissionDefinition helicopterChase() {
    // About 16 from the leader's first point, well within the 85 given as DistanceFailed. A top
    // speed of 27 against the leader's 17 leaves room to catch up.
    return {.start = takeOver.moved({0, -1, -16}),
            .startsInAir = true,
            .topSpeed = 27,
            .camera = pursuitCamera,
            .build = build};
}

}  // namespace content
