/*
 * Flies the ladder rescue, the fire fighting and the landing in the storm. Each plan reads the
 * mission script's own progress fields and flies until they change, then lands on the end pad.
 * Fire fighting is the only one with a cycle: it finds deep water, fills the bucket, pours, and
 * goes back for more while the fire still burns.
 */
#include "driver/pilot/flight_plans.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/missions/fire/canadair_fire.h"
#include "game/missions/rescue/rescue_heli.h"
#include "game/missions/storm/tempest_main.h"

namespace tools::plans {
namespace {

using namespace engine;
using namespace game;

constexpr float dippingHeight = 5.2f;
constexpr float pouringHeight = 13;

bool isOverDeepWater(Vec3 point) {
    constexpr float leastDepth = 5, margin = 14;
    const auto below = [point](int layer, float radius) {
        return physics().cast(
            {.from = atHeight(onMap(point), 900), .layers = maskOf(layer), .radius = radius});
    };
    // The water is probed along a thin line but the bed with a radius of 14, so that a bank close
    // by counts as shallow too. With water at 0, ground touched at -4 rules the point out and at
    // -6 does not; no ground at all counts as deep.
    const auto water = below(layers::water, 0), bed = below(layers::ground, margin);
    return water && (!bed || bed->point.y < water->point.y - leastDepth);
}

// The nearest surface that the bucket can be dipped in, searched for in widening circles.
Vec3 findWater(Vec3 from) {
    // Tries 24 headings on each ring from 0 to 975. The points spread out with distance, to about
    // 255 apart on the last ring, so the result is the nearest of the points tried.
    for (float radius = 0; radius < 1000; radius += 25) {
        for (float heading = 0; heading < 360; heading += 15) {
            const Vec3 point = from + directionOfHeading(heading) * radius;
            if (isOverDeepWater(point))
                return atHeight(onMap(point), Pilot::highestGround(point, point));
        }
    }
    throw DriverError("there is no water near");
}

void fillBucket(Pilot& pilot, const CanadairMain& mission) {
    const Vec3 water = findWater(pilot.position());
    pilot.travelTo(water + worldUp * (dippingHeight + 5), 3);
    while (mission.FillwaterCL < 1)
        pilot.approach(water + worldUp * dippingHeight, pilot.heading());
}

void putOut(Pilot& pilot, const CanadairMain& mission, const CanadairFire& fire) {
    const Vec3 above = fire.object().position() + worldUp * pouringHeight;
    pilot.travelTo(above, 3);
    // The same button starts and stops the pouring, so isVidange is checked before each press; a
    // press at the wrong moment would do the opposite.
    if (!mission.isVidange) pilot.pressSecondButton();
    while (fire.isLife > 0 && mission.isVidange) pilot.approach(above, pilot.heading());
    if (mission.isVidange) pilot.pressSecondButton();
}

}  // namespace

void ladderRescue(Pilot& pilot) {
    const RescueHeli& mission = missionScript<RescueHeli>();
    pilot.skipIntro();
    pilot.collectStars();
    // The steps are compared by order, so a mission that is already at the climb or past it skips
    // the flight to the ladder.
    if (mission.Step < RescueHeli::stepManClimbLadder)
        pilot.travelTo(mission.CheckLadder->position() + worldUp * 9.0f, 4);
    while (mission.Step < RescueHeli::stepManClimbLadder)
        pilot.approach(mission.CheckLadder->position(), pilot.heading());
    pilot.waitUntil([&] { return mission.Step == RescueHeli::stepGoBack; });
    pilot.collectStars();
    pilot.landOnEndPad();
}

void fireFighting(Pilot& pilot) {
    const CanadairMain& mission = missionScript<CanadairMain>();
    pilot.skipIntro();
    pilot.collectStars();
    for (const Ref<CanadairFire>& fire : mission.allChildren) {
        // Any water left is poured before the next trip, and a trip lasts until FillwaterCL
        // reaches 1. A fire that is already out costs no flight.
        while (fire->isLife > 0)
            mission.FillwaterCL > 0 ? putOut(pilot, mission, *fire) : fillBucket(pilot, mission);
    }
    pilot.landOnEndPad();
}

void stormLanding(Pilot& pilot) {
    const TempestMain& mission = missionScript<TempestMain>();
    pilot.skipIntro();
    pilot.collectStars();
    if (!mission.isFinnished) pilot.landAt(mission.myBeacon->position());
    pilot.waitUntil([&] { return !mission.Colis->isActive(); });
    pilot.landOnEndPad();
}

}  // namespace tools::plans
