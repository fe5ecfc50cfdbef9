#pragma once

#include "content/maps/land/ground_colors.h"

namespace content {

// Coarse, faceted land that carries on from the edge of a map until the fog has swallowed it: one
// mesh for each side.
std::vector<SharedMesh> backdropAround(const HeightField& ground, float (*heightBeyond)(Vec2 point),
                                       NaturalColor color);

}  // namespace content
