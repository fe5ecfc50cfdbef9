#pragma once

#include "content/models/kit/shape.h"

namespace content {

// Benches, shelves, drums and crates along the walls of a square room with a door at +z.
Shape workshop(float halfSide);

}  // namespace content
