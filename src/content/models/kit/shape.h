// A mesh under construction. Each operation returns a changed copy, so a model reads as a sum:
//
//     Shape bollard = cylinder(0.2f, 1).painted(palette::red) + ball(0.25f).at({0, 0.5f, 0});
#pragma once

#include <functional>

#include "content/prelude.h"
#include "engine/geometry/mesh.h"

namespace content {

struct Shape : Mesh {
    Shape placed(const Pose& pose) const;
    Shape at(Vec3 position) const { return placed({.position = position}); }
    Shape turned(Vec3 angles) const { return placed({.rotation = fromAngles(angles)}); }
    Shape scaled(Vec3 factors) const { return placed({.scale = factors}); }
    Shape scaled(float factor) const { return scaled(Vec3(factor)); }

    // Lifted so that its lowest point is at height 0.
    Shape standing() const { return at({0, -bounds().low.y, 0}); }

    // Together with its mirror image on the other side of x = 0.
    Shape withMirror() const;

    // That many copies, evenly spread about the y axis; or each one stride further than the last.
    Shape inRing(int count) const;
    Shape inRow(int count, Vec3 stride) const;

    Shape painted(Color color) const;
    Shape painted(const std::function<Color(const Vertex&)>& colorOf) const;

    // Moves each vertex, and lights the result afresh.
    Shape warped(const std::function<Vec3(Vec3)>& move) const;

    // Lit face by face, as if cut rather than moulded.
    Shape faceted() const;

    Shape insideOut() const;
    Shape twoSided() const;

    Shape& operator+=(const Mesh& other);
};

Shape operator+(Shape first, const Mesh& second);

}  // namespace content
