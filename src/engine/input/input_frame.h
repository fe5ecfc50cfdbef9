// Everything the player did in one frame. Positions are screen pixels from the bottom left.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Up and down arrows, right and left arrows, W and S, D and A.
enum class Axis { vertical, horizontal, vertical2, horizontal2 };
constexpr int axisCount = 4;

// Space and Escape.
enum class Button { brake, back };
constexpr int buttonCount = 2;

// A finger is reported in every frame from the one it lands in to the one it lifts in.
struct Touch {
    enum class Phase { began, moved, still, ended, cancelled };

    int finger = 0;
    Vec2 position{0};
    Phase phase = Phase::began;

    bool began() const { return phase == Phase::began; }
    bool lifted() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

// The mouse with its primary button, or the first finger to land.
struct Pointer {
    Vec2 position{0};
    Vec2 movement{0};       // Since the last frame.
    bool pressed = false;   // Went down in this frame.
    bool held = false;      // Is down, from the frame of the press on.
    bool released = false;  // Came up in this frame, which is never the frame of the press.
};

struct InputFrame {
    Pointer pointer;
    std::vector<Touch> touches;  // In the order they began. Always empty without a touch screen.
    // Gravity, in g: x to the screen's right, y to its top, z out of it. At first, lying face up.
    Vec3 tilt{0, 0, -1};
    std::array<float, axisCount> axes{};
    std::array<bool, buttonCount> presses{};
};

}  // namespace engine
