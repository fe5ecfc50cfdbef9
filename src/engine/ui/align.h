// The nine places of a rectangle: where a text sits in its box, or a widget in its parent.
#pragma once

#include "engine/math/rect.h"

namespace engine {

enum class Align { topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

// From (0, 0) at the top left to (1, 1) at the bottom right.
inline Vec2 fractionOf(Align align) {
    const int place = static_cast<int>(align);
    return Vec2(place % 3, place / 3) / 2.0f;
}

// Something of that size, placed in a box whose y runs down.
inline Rect alignedIn(const Rect& box, Vec2 size, Align align) {
    const Vec2 origin = box.origin() + (box.size() - size) * fractionOf(align);
    return {origin.x, origin.y, size.x, size.y};
}

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Margins all(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins sides(float across, float down) {
        return {across, down, across, down};
    }

    Vec2 total() const { return {left + right, top + bottom}; }
    Margins scaled(float by) const { return {left * by, top * by, right * by, bottom * by}; }

    // What they leave of a box whose y runs down.
    Rect inside(const Rect& box) const {
        return {box.x + left, box.y + top, box.width - total().x, box.height - total().y};
    }
};

}  // namespace engine
