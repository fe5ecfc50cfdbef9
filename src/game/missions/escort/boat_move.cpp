/*
 * Moves a boat along a chain of AIChecks. Each step looks for the water first, because the height
 * and pitch are eased towards the points found; steering and moving follow, and then the arrival
 * test picks the next point. Where the chain ends, ForceFinnish sets isFinnish and the steps stop
 * moving the boat.
 */
#include "game/missions/escort/boat_move.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/core/utilities/param2_point.h"

namespace game {
namespace {

constexpr float probeHeight = 20;
constexpr float probeLength = 50;
constexpr float probeAhead = 70;
constexpr float wakeHeight = 0.2f;
constexpr float wakeAhead = 2;

// The share of the remaining gap closed in each step, so height, pitch, rudder and throttle all
// approach their targets gradually.
constexpr float easing = 4 * stepTime;
constexpr float degreesForFullRudder = 35;
constexpr float idlingPitch = 0.9f;

}  // namespace

void BoatMove::headFor(AIChecks& check) {
    currentCheck = check;
    vGoal = check.object().position();
}

void BoatMove::onFrame() {
    if (!maxSpeedAccelerato || seted) return;
    MAXSPEED = std::min(MAXSPEED + accelSpeed * frameTime(), maximumoSpeed);
    // The equality is exact because min returns maximumoSpeed itself once the limit is reached.
    seted = MAXSPEED == maximumoSpeed;
}

void BoatMove::onStep() {
    if (isFinnish) return;
    probeWater();
    rideWater();
    steer();
    advance();
    // Height is ignored, so a route point need not lie at the boat's own level.
    if (length(flat(vGoal - object().position())) >= currentCheck->minDistanceOK) return;
    currentCheck->nextId ? headFor(*currentCheck->nextId) : ForceFinnish();
}

void BoatMove::probeWater() {
    const auto waterAt = [this](float ahead) {
        const Vec3 from = object().position() + worldUp * probeHeight + object().forward() * ahead;
        return physics().cast({.from = from, .length = probeLength, .layers = layerMaskGun});
    };
    // A ray that finds nothing leaves its last point in place, so the boat rides on the water it
    // last knew.
    if (const auto ahead = waterAt(probeAhead)) heigthwaterT = ahead->point;
    const auto below = waterAt(0);
    if (!below) return;
    heigthwaterB = below->point;
    watterEffect->place(heigthwaterB + worldUp * wakeHeight + object().forward() * wakeAhead,
                        turnBetween(worldUp, below->normal) * fromHeading(object().heading()));
}

void BoatMove::rideWater() {
    Param2Point slope;
    // The pitch comes from the line between the water under the boat and that 70 metres ahead,
    // which smooths out short waves.
    slope.calculParam(heigthwaterB, heigthwaterT, 0);
    Vec3 angles = object().angles(), position = object().position();
    angles.x = lerpAngle(angles.x, slope.angleXY, easing);
    position.y = lerp(position.y, heigthwaterB.y + rideHeight, easing);
    object().place(position, fromAngles(angles));
}

void BoatMove::steer() {
    const float turn = angleDifference(object().heading(), headingOf(vGoal - object().position()));
    // The rudder aims for a share of the turn still needed: 17.5 degrees off course asks for 0.5,
    // and 35 or more for full rudder.
    currentSpeedTurn = lerp(currentSpeedTurn, clamp(turn / degreesForFullRudder, -1, 1), easing);
    object().setRotation(fromHeading(currentSpeedTurn * stepTime * MAXTURN) * object().rotation());
}

void BoatMove::advance() {
    currentSpeedMove = lerp(currentSpeedMove, 1, easing);
    // Only the heading gives the direction, so pitch does not drive the boat up or down; rideWater
    // sets the height.
    object().moveBy(directionOfHeading(object().heading()) * currentSpeedMove * stepTime *
                    MAXSPEED);
}

void BoatMove::ForceFinnish() {
    if (std::exchange(isFinnish, true)) return;
    if (const Ref<SoundSource> engine = object().findBelow<SoundSource>())
        engine->pitch = idlingPitch;
}

}  // namespace game
