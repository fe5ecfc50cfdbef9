// A small seeded generator. The same seed gives the same draws with every compiler and library.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t bits();

    // The upper end is left out; an empty range gives its lower end.
    int below(int limit) { return between(0, limit); }
    int between(int low, int high);
    float between(float low, float high) { return low + (high - low) * fraction(); }
    float fraction();

    // In [-reach, reach).
    float around(float reach) { return between(-reach, reach); }
    bool chance(float probability) { return fraction() < probability; }

    Vec2 inUnitCircle();
    Vec3 inUnitSphere();

    const auto& oneOf(const auto& choices) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(std::size(choices))))];
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
