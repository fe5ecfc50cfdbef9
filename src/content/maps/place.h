// A spot on a map and the way it faces. Maps name their places once, and everything that stands or
// happens there is put relative to them.
#pragma once

#include "content/prelude.h"
#include "engine/math/pose.h"

namespace content {

struct Place {
    Vec3 position{0};
    float heading = 0;

    constexpr Place above(float height) const { return shifted({0, height, 0}); }
    constexpr Place shifted(Vec3 offset) const { return {position + offset, heading}; }
    constexpr Place turned(float degrees) const { return {position, heading + degrees}; }
    constexpr Place headed(float newHeading) const { return {position, newHeading}; }

    // These go by its own axes.
    Place moved(Vec3 offset) const { return shifted(fromHeading(heading) * offset); }
    Place ahead(float distance) const { return moved({0, 0, distance}); }
    Place toTheRight(float distance) const { return moved({distance, 0, 0}); }

    Place toward(Vec3 target) const { return headed(headingOf(target - position)); }

    constexpr Vec2 spot() const { return {position.x, position.z}; }
    Pose pose() const { return {position, fromHeading(heading)}; }

    // A place serves wherever a point is wanted.
    constexpr operator Vec3() const { return position; }
};

}  // namespace content
