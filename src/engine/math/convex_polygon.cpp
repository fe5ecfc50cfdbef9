/*
 * Clips a convex polygon by half-planes, walking its corners in order and building a new polygon
 * each time. Every corner enters through add, which guards the fixed array. A cut may leave one or
 * two corners, which empty() counts as nothing.
 */
#include "engine/math/convex_polygon.h"

#include "engine/fault.h"

namespace engine {

ConvexPolygon::ConvexPolygon(const Rect& rect) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) add(rect.at(corner));
}

// Each edge that the line crosses gives up the part beyond it.
ConvexPolygon ConvexPolygon::cut(Vec2 normal, float offset) const {
    ConvexPolygon kept;
    const auto height = [&](Vec2 point) { return dot(normal, point) - offset; };
    for (std::size_t corner = 0; corner < count_; ++corner) {
        const Vec2 from = corners_[corner], to = corners_[(corner + 1) % count_];
        const float fromHeight = height(from), toHeight = height(to);
        if (fromHeight >= 0) kept.add(from);
        // A corner on the line was kept above, so only a strict change of side adds a crossing.
        // Heights 3 and -1 put it at 3 / (3 + 1) = 0.75 of the edge.
        if ((fromHeight > 0 && toHeight < 0) || (fromHeight < 0 && toHeight > 0))
            kept.add(from + (to - from) * (fromHeight / (fromHeight - toHeight)));
    }
    return kept;
}

// The far sides are negated because a cut keeps what is at or above its offset: -x >= -far means x
// <= far.
ConvexPolygon ConvexPolygon::within(const Rect& rect) const {
    return cut({1, 0}, rect.x)
        .cut({0, 1}, rect.y)
        .cut({-1, 0}, -rect.farCorner().x)
        .cut({0, -1}, -rect.farCorner().y);
}

float ConvexPolygon::area() const {
    float twice = 0;
    for (std::size_t corner = 0; corner < count_; ++corner) {
        const Vec2 from = corners_[corner], to = corners_[(corner + 1) % count_];
        twice += from.x * to.y - to.x * from.y;
    }
    // The sum is negative when the corners go round the other way.
    return std::abs(twice) / 2;
}

void ConvexPolygon::add(Vec2 corner) {
    require(count_ < mostCorners, "a polygon has been cut too often");
    corners_[count_++] = corner;
}

}  // namespace engine
