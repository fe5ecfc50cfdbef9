// From the units of the virtual 800 by 480 screen to pixels, and the depths of what is drawn in
// flight.
#pragma once

#include "engine/platform/device.h"
#include "game/core/state/config.h"

namespace game {

inline float across(float units) {
    return Config::WidthRatio * units;
}
inline float down(float units) {
    return Config::HeightRatio * units;
}

// Font sizes and paddings are whole pixels.
inline float wholePixels(float pixels) {
    return static_cast<float>(roundToInt(pixels));
}
inline float fontSize(float units) {
    return wholePixels(across(units));
}

inline float screenWidth() {
    return device().screenSize().x;
}
inline float screenHeight() {
    return device().screenSize().y;
}

// Both lie behind the round gauges and the pause button, which stay at depth 0.
inline constexpr int textDepth = 1;
inline constexpr int boardDepth = 2;
// The white after a fly-by, in front of all that is drawn in flight.
inline constexpr int fadeDepth = -1;

}  // namespace game
