/*
 * Places the wheel's picture on the screen and turns a pointer position into a pixel of it. The
 * hit test and the colour lookup read the same rectangle that holdWheel rewrites, so both follow a
 * change of size at once.
 */
#include "game/menus/garage/color_wheel.h"

#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace game {
namespace {

// Shares of the screen's width.
constexpr float restingSize = 0.1f;
constexpr float heldSize = 0.25f;
constexpr float padding = 0.02f;

constexpr float justWithinRim = 0.98f;

}  // namespace

void ColorWheel::holdWheel(bool held) {
    colorPickActive = held;
    const Vec2 screen = device().screenSize();
    const float size = screen.x * (held ? heldSize : restingSize);
    // The margin is a share of the width on both axes: on a screen 1000 wide it is 20 pixels at
    // the top and at the right.
    const Vec2 corner = screen - size - screen.x * padding;
    guiColorPick->pixelRect = {corner.x, corner.y, size, size};
}

bool ColorWheel::isOnWheel(Vec2 point) const {
    return guiColorPick->object().isActive() && guiColorPick->pixelRect.contains(point);
}

Color ColorWheel::colorAt(Vec2 point) const {
    const Rect& area = guiColorPick->pixelRect;
    Vec2 offset = (point - area.centre()) / (area.width / 2);
    // Keeps the indices inside the picture: an offset of (2, 0) becomes (0.98, 0), which is column
    // 277 of 0 to 280.
    if (length(offset) > 1) offset = unit(offset) * justWithinRim;
    constexpr int last = pictureSide - 1;
    const Vec2 pixel = (offset + 1.0f) / 2.0f * static_cast<float>(last);
    return txtColorPick->image().at(roundToInt(pixel.x), last - roundToInt(pixel.y)).withAlpha(1);
}

}  // namespace game
