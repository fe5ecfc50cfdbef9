// A shape stored as each pixel's distance to its edge stays sharp at any scale, and gives its
// outline for nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ByteGrid {
    ByteGrid() = default;
    ByteGrid(int width, int height) : width(width), height(height), bytes(width * height) {}

    std::uint8_t& at(int x, int y) { return bytes[y * width + x]; }
    std::uint8_t at(int x, int y) const { return bytes[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// A grid larger by `spread` on every side: a half on the edge of the shape, rising to 255 at
// `spread` pixels inside it and falling to 0 as far outside.
ByteGrid distanceField(const ByteGrid& coverage, int spread);

}  // namespace engine
