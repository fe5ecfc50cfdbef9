/*
 * Advances one 64-bit state by a fixed step and mixes it; every other draw is built on bits().
 */
#include "engine/math/random.h"

namespace engine {

// SplitMix64, of which only the upper half is used.
std::uint32_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened first, as high - low can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 bits down to the range: for 10 to 14, a draw of 0x80000000 gives 10 + 2 = 12.
    return static_cast<int>(low + static_cast<std::int64_t>(bits() * count >> 32));
}

float Random::fraction() {
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(bits() >> (32 - mantissaBits)) / (1 << mantissaBits);
}

Vec2 Random::inUnitCircle() {
    while (true) {
        const Vec2 point{around(1), around(1)};
        // Rejecting the square's corners keeps the spread even, so the number of draws varies.
        if (dot(point, point) <= 1) return point;
    }
}

Vec3 Random::inUnitSphere() {
    while (true) {
        const Vec3 point{around(1), around(1), around(1)};
        if (dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
