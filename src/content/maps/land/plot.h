// A piece of land seen from above: a rectangle about a place, grown all round by a radius. With no
// size it is a circle.
#pragma once

#include "content/maps/place.h"

namespace content {

class Plot {
public:
    Plot(Place centre, float radius) : Plot(centre, Vec2(0), radius) {}
    Plot(Place centre, Vec2 size, float radius = 0)
        : centre_(centre),
          half_(size / 2.0f),
          radius_(radius),
          ahead_(onMap(directionOfHeading(centre.heading))) {}

    // With round ends.
    static Plot strip(Vec3 from, Vec3 to, float width) {
        return {
            Place{(from + to) / 2.0f}.toward(to), {0, distance(onMap(from), onMap(to))}, width / 2};
    }

    const Place& centre() const { return centre_; }
    Vec2 size() const { return 2.0f * (half_ + radius_); }
    Plot grown(float margin) const { return {centre_, 2.0f * half_, radius_ + margin}; }

    // To the right of its centre and ahead of it.
    Vec2 toOwn(Vec2 point) const {
        const Vec2 offset = point - centre_.spot();
        return {offset.x * ahead_.y - offset.y * ahead_.x, dot(offset, ahead_)};
    }

    // From its rim; negative inside.
    float distanceTo(Vec2 point) const {
        const Vec2 out = glm::abs(toOwn(point)) - half_;
        return length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - radius_;
    }

    // How far it reaches from its centre along x and z.
    Vec2 reach() const {
        const Vec2 ahead = glm::abs(ahead_);
        return half_.y * ahead + half_.x * Vec2(ahead.y, ahead.x) + radius_;
    }

private:
    Place centre_;
    Vec2 half_;
    float radius_;
    Vec2 ahead_;
};

}  // namespace content
