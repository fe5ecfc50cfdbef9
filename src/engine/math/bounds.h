// A box along the axes that encloses something. It starts empty and grows.
#pragma once

#include "engine/math/pose.h"

namespace engine {

struct Bounds {
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};

    static Bounds around(Vec3 centre, Vec3 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    bool empty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) / 2.0f; }
    Vec3 size() const { return high - low; }

    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    // 0 for a point inside.
    float distanceTo(Vec3 point) const { return distance(point, glm::clamp(point, low, high)); }

    // Whether the ray from the point along the direction passes through the box.
    bool meetsRay(Vec3 origin, Vec3 direction) const;

    // The bounds of this box after it has been put in that pose.
    Bounds placed(const Pose& pose) const;
};

}  // namespace engine
