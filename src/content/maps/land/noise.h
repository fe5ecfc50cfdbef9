// Smooth randomness over a map, the same on every run.
#pragma once

#include <cstdint>

#include "content/prelude.h"
#include "engine/math/vector.h"

namespace content {

struct Noise {
    float size = 100;  // of the largest blotches, in metres
    int octaves = 1;   // each further one is half as large and half as strong
    std::uint32_t seed = 0;

    // In [-1, 1], and mostly within a half.
    float operator()(Vec2 point) const;

    // In [0, 1], with sharp crests.
    float ridges(Vec2 point) const;
};

}  // namespace content
