// From axes to what acts on the body in the air.
#include "engine/scene/clock.h"
#include "game/core/state/config.h"
#include "game/core/utilities/cos_sin_fast.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

// What full forward speed adds to a climb or a dive.
constexpr float liftFromSpeed = 13;
// The acceleration, per metre, back to the height that is held.
constexpr float heightHolding = 3;

// Forward speed counts as full a little below the top speed, which drag never lets it reach.
constexpr float fullSpeedMargin = 1.1f;
constexpr float cruisingInput = 0.4f;
constexpr float hoveringDrag = 1.2f;
constexpr float cruisingDrag = 2;

// The share of the yaw torque that is left at speed.
constexpr float leastTurnShare = 0.45f;

// The top speed that a full climb costs, and that a full dive gives.
constexpr float climbSpeedCost = 5;
constexpr float diveSpeedGain = 3;

// Radians a second. They share no period, so the buffeting does not seem to repeat.
constexpr float buffetRates[] = {1.6f, 2.7f, 3.1f};

float advanceWave(float& phase, float rate) {
    phase += rate * stepTime;
    if (phase > Config::TwoPi) phase -= Config::TwoPi;
    return CosSinFast::Sine(phase);
}

}  // namespace

void HelicopterController::fly() {
    lift();
    move();
    strafe();
    tilt();
    SpeedTotal = length(body_->velocity());
    if (SpeedTotal < LAND_MAXSPEED) buffet();
}

void HelicopterController::lift() {
    SpeedAltitude = body_->velocity().y;
    float upward =
        ALTITUDE_ACC * hAltitude + SpeedEngine + liftFromSpeed * SpeedForward01 * sign(hAltitude);
    if (forceForward != 0 || forceRight != 0) {
        upward += heightHolding * (goalHeight - object().position().y);
    }
    body_->accelerate(worldUp * upward, Axes::own);
}

void HelicopterController::move() {
    SpeedForward = dot(body_->velocity(), object().forward());
    SpeedForward01 = clamp01(std::abs(SpeedForward / FORWARD_MAXSPEED) * fullSpeedMargin);
    SpeedTurn = body_->spin().y;
    const bool cruising = std::abs(forceForward) >= cruisingInput;
    body_->setDrag(std::max(ForceDrag, cruising ? cruisingDrag : hoveringDrag));
    turn();
    pushForward();
}

void HelicopterController::turn() {
    const float sharpened = hMove.x * (turnTiltForcePercent - std::abs(hMove.y));
    hTurn = lerp(hTurn, TURN_ACC * lerp(hMove.x, sharpened, hMove.y), stepTime * TURN_ACC);
    if (std::abs(SpeedTurn) >= TURN_MAXSPEED * std::abs(forceRight + tempestRight)) return;
    const float share = clamp(1 - SpeedForward01, leastTurnShare, 1);
    body_->applyTorque(worldUp * hTurn * body_->mass() * share, Axes::own);
}

void HelicopterController::pushForward() {
    const float topSpeed =
        FORWARD_MAXSPEED - forceAltitude * (forceAltitude > 0 ? climbSpeedCost : diveSpeedGain);
    const float stick = std::abs(forceForward);
    if (SpeedForward > -BACKWARD_MAXSPEED * stick && SpeedForward < topSpeed * stick) {
        body_->accelerate(flat(object().forward()) * hMove.y * FORWARD_ACC);
    }
}

void HelicopterController::strafe() {
    SpeedStrafe = dot(body_->velocity(), object().right());
    if (std::abs(SpeedStrafe) < STRAFE_MAXSPEED) {
        body_->accelerate(flat(object().right()) * hStrafe * STRAFE_ACC);
    }
}

void HelicopterController::tilt() {
    const float bank =
        clamp(hStrafe * STRAFE_TILT_ACC + hMove.x * TURN_TILT_ACC, -TURN_TILT_ACC, TURN_TILT_ACC);
    hTilt = lerp(hTilt, {bank, hMove.y * FORWARD_TILT_ACC}, stepTime);
    const float heading = anglesOf(object().localRotation()).y;
    object().setLocalRotation(fromAngles({hTilt.y + addTurbY, heading, addTurbX - hTilt.x}));
}

void HelicopterController::buffet() {
    const float slow = advanceWave(countTurb1, buffetRates[0]);
    const float middle = advanceWave(countTurb2, buffetRates[1]);
    const float quick = advanceWave(countTurb3, buffetRates[2]);
    body_->accelerate(worldUp * (slow + quick) * forceUp_turbulance);
    addTurbX = (slow + middle) * forceTurn_turbulance;
    addTurbY = (slow + quick) * forceTurn_turbulance;
}

void HelicopterController::capSpeed() {
    const Vec3 velocity = body_->velocity();
    if (lengthSquared(velocity) > FORWARD_MAXSPEED_SQUARE) {
        body_->setVelocity(unit(velocity) * FORWARD_MAXSPEED);
    }
}

}  // namespace game
