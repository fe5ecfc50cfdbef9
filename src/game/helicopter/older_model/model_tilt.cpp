/*
 * Moves the angle toward its goal at a capped rate, or swings it about a slowly levelling rest
 * angle.
 */
#include "game/helicopter/older_model/model_tilt.h"

#include "engine/scene/clock.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float wobblingGap = 5;
constexpr float easingRate = 1.5f;
constexpr float levellingRate = 3;

}  // namespace

void ModelTilt::advance(bool steady, float limit, float fastestRate) {
    const float gap = std::abs(goal - angle);
    if (steady && gap < wobblingGap) return wobble();
    wobbling_ = false;
    // The rate shrinks with the gap: with a cap of 20, a gap of 14 moves at 20 degrees a second
    // and a gap of 4 at 6.
    const float step = std::min(gap * easingRate, fastestRate) * frameTime();
    if (angle < goal && angle < limit) {
        angle += step;
    } else if (angle > goal && angle > -limit) {
        angle -= step;
    }
}

void ModelTilt::wobble() {
    if (!wobbling_) {
        wobbling_ = true;
        restingAngle_ = angle;
        seconds_ = 0;
        direction_ = static_cast<float>(OrrinUtils::nbRandomSens());
    }
    restingAngle_ = moveToward(restingAngle_, 0, levellingRate * frameTime());
    seconds_ += frameTime();
    const float phase = wobble_.radiansPerSecond * seconds_;
    // The bracket starts at 0, so the angle does not jump, and stays within 0 to 4, so the swing
    // is to one side.
    angle = restingAngle_ +
            (2 - std::cos(phase) - std::cos(phase * wobble_.overtone)) * wobble_.size * direction_;
}

}  // namespace game
