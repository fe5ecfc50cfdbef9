// From control forces to axes. An axis grows until it is as large as its input and decays
// otherwise. It never snaps to zero but keeps stepping across it, which is why a helicopter that is
// left alone drifts a little.
#include "engine/scene/clock.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

// Climbing or sinking faster than this, the helicopter holds no height.
constexpr float heldSpeedLimit = 4;

float stepAxis(float axis, float input, float growth, float decay) {
    const float rate = std::abs(axis) < std::abs(input) ? input * growth : -decay * sign(axis);
    return clamp(axis + rate * stepTime, -1, 1);
}

}  // namespace

void HelicopterController::smoothInput() {
    if (!IsOnGround && (std::abs(SpeedAltitude) > heldSpeedLimit || forceAltitude != 0)) {
        goalHeight = object().position().y + hAltitude;
    }

    const auto inAir = [this](float input) { return IsOnGround ? 0 : input; };
    hMove.x =
        stepAxis(hMove.x, inAir(forceRight + tempestRight), TURN_INERTIE_ACC, TURN_INERTIE_ATT);
    hMove.y = stepAxis(hMove.y, inAir(forceForward), FORWARD_INERTIE_ACC, FORWARD_INERTIE_ATT);
    hStrafe = stepAxis(hStrafe, inAir(forceStrafe), STRAFE_INERTIE_ACC, STRAFE_INERTIE_ATT);

    const bool reversing = sign(hAltitude) != sign(forceAltitude);
    hAltitude = stepAxis(hAltitude, forceAltitude, ALTITUDE_INERTIE_ACC * (reversing ? 2.0f : 1.0f),
                         ALTITUDE_INERTIE_ATT);
}

}  // namespace game
