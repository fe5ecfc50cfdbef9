// Arithmetic on single numbers, with the conventions that the whole game relies on: the sign of
// zero is positive, interpolation clamps its factor, and halves round to even.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float pi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float square(float value) {
    return value * value;
}
constexpr float clamp(float value, float low, float high) {
    return std::clamp(value, low, high);
}
constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

constexpr float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}

// How far `value` lies on the way from `from` to `to`, in [0, 1].
constexpr float fractionBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

// Like fractionBetween, but eased at both ends.
constexpr float smoothStep(float from, float to, float value) {
    const float fraction = fractionBetween(from, to, value);
    return fraction * fraction * (3 - 2 * fraction);
}

constexpr float moveToward(float from, float to, float maxStep) {
    return from + clamp(to - from, -maxStep, maxStep);
}

inline int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

// Folds a value into [0, period).
inline float wrap(float value, float period) {
    const float folded = value - std::floor(value / period) * period;
    return folded >= 0 && folded < period ? folded : 0;
}

// The shortest turn from one angle to another, in (-180, 180] degrees.
inline float angleDifference(float from, float to) {
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float lerpAngle(float from, float to, float factor) {
    return from + angleDifference(from, to) * clamp01(factor);
}

}  // namespace engine
