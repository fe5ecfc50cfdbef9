/*
 * A hash gives each corner of a whole-number grid a value fixed by the seed, blotches blends the
 * four corners around a point, and layered sums several such octaves. Both public methods share
 * that sum and differ only in how they shape an octave's value before it is weighted. Nothing is
 * stored between calls, so threads can sample at once.
 */
#include "content/maps/land/noise.h"

namespace content {
namespace {

float cornerValue(int x, int y, std::uint32_t seed) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9e3779b1u +
                static_cast<std::uint32_t>(y) * 0x85ebca77u + seed * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    // The upper 24 bits, divided by 2 to the 23rd, run from 0 to just under 2, which less 1 gives
    // [-1, 1).
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float blotches(Vec2 point, std::uint32_t seed) {
    // Shifted to where truncating rounds down.
    constexpr float shift = 4096;
    const int x = static_cast<int>(point.x + shift), y = static_cast<int>(point.y + shift);
    const Vec2 within = point + shift - Vec2(x, y),
               eased = within * within * (3.0f - 2.0f * within);
    const auto row = [&](int at) {
        return glm::mix(cornerValue(x, at, seed), cornerValue(x + 1, at, seed), eased.x);
    };
    return glm::mix(row(y), row(y + 1), eased.y);
}

// Each octave is turned against the last, which hides the grid.
float layered(const Noise& noise, Vec2 point, auto shape) {
    float sum = 0, total = 0, weight = 1;
    point /= noise.size;
    for (int octave = 0; octave < noise.octaves; ++octave) {
        point = {0.8f * point.x - 0.6f * point.y, 0.6f * point.x + 0.8f * point.y};
        sum +=
            weight * shape(blotches(point, noise.seed * 16 + static_cast<std::uint32_t>(octave)));
        total += weight;
        weight /= 2;
        point *= 2;
    }
    // Dividing by the weights keeps the shape's range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    return sum / total;
}

}  // namespace

float Noise::operator()(Vec2 point) const {
    return layered(*this, point, [](float value) { return value; });
}

float Noise::ridges(Vec2 point) const {
    return layered(*this, point, [](float value) { return square(1 - std::abs(value)); });
}

}  // namespace content
