// Where a picture shows: the box around its visible pixels, with its corners cut off diagonally as
// far as nothing visible is lost, in fractions of the picture from its top left. The interface
// draws a picture as that polygon rather than as its whole rectangle, since in software every pixel
// that a triangle covers is shaded and blended, however clear: a round dial then costs a sixth
// less, and a needle drawn on a square a few per cent of it.
#pragma once

#include "engine/math/convex_polygon.h"
#include "engine/render/image.h"

namespace engine {

// Empty for a picture that is clear all over.
ConvexPolygon footprintOf(const Image& image);

}  // namespace engine
