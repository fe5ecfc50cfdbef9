#pragma once

#include "content/prelude.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace content {

// The beds of sandstone, as a tint for its palest colour. The point runs from (0, 0) at the bottom
// left of the pattern to (1, 1), and the pattern repeats upward.
Color strataAt(Vec2 point);

// The same for rock that lies level, where the wind has laid its thin sheets bare.
Color caprockAt(Vec2 point);

}  // namespace content
