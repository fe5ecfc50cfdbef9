#pragma once

#include "content/models/kit/shape.h"
#include "engine/math/random.h"

namespace content {

// A lump of stone about that wide, half sunk into the ground.
Shape crag(float size, Color color, Random& random);

}  // namespace content
