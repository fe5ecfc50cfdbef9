// A convex polygon of a few corners in the plane, kept without allocating. Each cut by a straight
// line leaves it convex and adds at most one corner, so a rectangle can take eight cuts.
#pragma once

#include <array>
#include <span>

#include "engine/math/rect.h"

namespace engine {

class ConvexPolygon {
public:
    static constexpr std::size_t mostCorners = 12;

    ConvexPolygon() = default;
    // Its corners go round from the origin along x first.
    explicit ConvexPolygon(const Rect& rect);

    // The part where dot(normal, point) >= offset.
    ConvexPolygon cut(Vec2 normal, float offset) const;
    ConvexPolygon within(const Rect& rect) const;

    std::span<const Vec2> corners() const { return {corners_.data(), count_}; }
    bool empty() const { return count_ < 3; }
    float area() const;

    // Every corner carried by the same change.
    ConvexPolygon mapped(auto change) const {
        ConvexPolygon result;
        for (const Vec2 corner : corners()) result.add(change(corner));
        return result;
    }

private:
    void add(Vec2 corner);

    std::array<Vec2, mostCorners> corners_{};
    std::size_t count_ = 0;
};

}  // namespace engine
