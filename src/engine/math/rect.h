// An upright rectangle. Whether y runs up or down is for its user to say.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    Vec2 origin() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 farCorner() const { return origin() + size(); }
    Vec2 centre() const { return origin() + size() / 2.0f; }
    Vec2 at(Vec2 fractions) const { return origin() + size() * fractions; }
    bool empty() const { return width <= 0 || height <= 0; }

    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    Rect scaled(Vec2 by) const { return {x * by.x, y * by.y, width * by.x, height * by.y}; }
    Rect grown(float margin) const { return around(centre(), size() + 2 * margin); }
    // The same rectangle with y counted from the other edge of a span that tall.
    Rect flippedIn(float span) const { return {x, span - y - height, width, height}; }

    // The part that both cover.
    Rect within(const Rect& other) const {
        const Vec2 low = glm::max(origin(), other.origin());
        const Vec2 extent = glm::max(glm::min(farCorner(), other.farCorner()) - low, Vec2(0));
        return {low.x, low.y, extent.x, extent.y};
    }

    // The smallest that covers both.
    Rect joined(const Rect& other) const {
        const Vec2 low = glm::min(origin(), other.origin());
        const Vec2 extent = glm::max(farCorner(), other.farCorner()) - low;
        return {low.x, low.y, extent.x, extent.y};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
