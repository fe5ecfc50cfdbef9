// Windows, stripes and badges on a curved skin. A patch is the part of the skin that lies behind a
// flat outline, so it follows every curve and keeps a sharp edge however near the eye comes.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

// The corners of a convex figure, in either order.
using Figure = std::vector<Vec2>;

// Where a figure is seen from, and so what its two coordinates are. It cuts right through.
enum class SeenFrom {
    side,   // z and y
    above,  // z and x
    front,  // x and y
};

// It lies a hair's breadth above the skin, or that many when patches are to lie on each other.
Shape patch(const Mesh& skin, const Figure& figure, SeenFrom view = SeenFrom::side, int layer = 1);

Figure rectangle(Vec2 corner, Vec2 oppositeCorner);
Figure circle(Vec2 centre, float radius, int sides = 10);
Figure stroke(Vec2 from, Vec2 to, float width);

Figure withRoundCorners(const Figure& figure, float radius);
Figure grown(const Figure& figure, float margin);

}  // namespace content
