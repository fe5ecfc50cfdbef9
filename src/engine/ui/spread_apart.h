// Labels on a map, whose places lie closer together than the labels are wide, would cover one
// another. This moves them apart until none does, each as little as it can, so that every label
// still lies next to its place.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// The centres of boxes of one size, in any units, moved apart. Boxes that only touch do not
// overlap. Two on the same centre part across the box's shorter side, the first toward less.
std::vector<Vec2> spreadApart(std::vector<Vec2> centres, Vec2 size);

}  // namespace engine
