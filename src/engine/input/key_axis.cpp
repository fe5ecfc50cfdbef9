#include "engine/input/key_axis.h"

#include <algorithm>

namespace engine {

void KeyAxis::setKey(End end, bool down) {
    (end == End::positive ? positiveDown_ : negativeDown_) = down;
    held_.reset();
}

void KeyAxis::hold(float value) {
    held_ = std::clamp(value, -1.0f, 1.0f);
}

float KeyAxis::advance(float seconds) {
    if (held_) return value_ = *held_;

    const float goal = static_cast<float>(positiveDown_ - negativeDown_);
    // Reversing starts from the middle, so that the opposite key answers at once.
    if (goal * value_ < 0) value_ = 0;

    constexpr float unitsPerSecond = 3;
    const float reach = unitsPerSecond * seconds;
    return value_ = std::clamp(goal, value_ - reach, value_ + reach);
}

}  // namespace engine
