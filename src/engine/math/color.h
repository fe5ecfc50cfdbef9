// A colour as it is shown, each channel in [0, 1], with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

// Holds four float channels and derives new colours from them without changing the original. Only
// shading and the blend factor are clamped, so the other operations keep to [0, 1] only if their
// inputs do. Everything is constexpr, which lets the named colours be compile-time constants.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Red is the highest byte: 0xff8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>(rgb >> shift & 0xff) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Darker below 1, brighter above.
    constexpr Color shaded(float light) const {
        // Each channel stops at 1 by itself, so strong light shifts the hue: (0.8, 0.4, 0.2) at 2
        // becomes (1, 0.8, 0.4).
        return {clamp01(r * light), clamp01(g * light), clamp01(b * light), a};
    }

    constexpr Color operator*(Color tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }

    constexpr bool operator==(const Color&) const = default;
};

// Channels blend separately, so halfway from white to clear is a half-transparent grey; fade with
// withAlpha to keep the colour.
constexpr Color lerp(Color from, Color to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor),
            lerp(from.a, to.a, factor)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
}  // namespace colors

}  // namespace engine
