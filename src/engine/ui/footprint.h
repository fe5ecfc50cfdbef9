// Where a picture shows: the box around its visible pixels, in fractions of the picture from its
// top left. The interface draws a picture over that box rather than over its whole rectangle, since
// in software every pixel that a triangle covers is shaded and blended, however clear: a needle
// drawn on a square then costs a few per cent of it. It stays a rectangle, as the software driver's
// quick path fills only rectangles.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/image.h"

namespace engine {

// Empty for a picture that is clear all over.
Rect footprintOf(const Image& image);

}  // namespace engine
