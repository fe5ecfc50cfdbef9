// A move, turn and stretch of the screen's plane, whose y runs down.
#pragma once

#include "engine/math/rect.h"

namespace engine {

struct PlaneTransform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Stretches, then turns clockwise by degrees, and leaves the pivot where it is.
    static PlaneTransform about(Vec2 pivot, float degrees, Vec2 scale = Vec2(1)) {
        const Vec2 turned(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
        PlaneTransform transform{turned * scale.x, Vec2(-turned.y, turned.x) * scale.y};
        transform.origin = pivot - transform.direction(pivot);
        return transform;
    }

    Vec2 direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 point(Vec2 local) const { return origin + direction(local); }

    // The upright rectangle around the transformed one.
    Rect bounds(const Rect& local) const {
        const Vec2 size = glm::abs(xAxis) * local.width + glm::abs(yAxis) * local.height;
        return Rect::around(point(local.centre()), size);
    }

    // First the inner one, then this.
    PlaneTransform operator*(const PlaneTransform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
    }
};

}  // namespace engine
