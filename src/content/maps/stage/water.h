// Water to see, and the volumes below its surface that ditch a helicopter and fill a bucket. It is
// evenly translucent: it pales toward the shore because its bed is painted so, by bedColor.
#pragma once

#include "content/maps/land/plot.h"
#include "content/maps/path.h"
#include "content/palette.h"

namespace content {

// A level rectangle, at the height of its centre. The land hides what is too much of it.
void addStillWater(const char* name, const Plot& surface);

// Along the middle of its surface.
void addRiver(const Path& middle, float width);

Color bedColor(float depth);
inline constexpr Color deepBed = palette::deepWater.shaded(0.85f);

}  // namespace content
