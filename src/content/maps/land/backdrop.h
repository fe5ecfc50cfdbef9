#pragma once

#include "content/maps/land/ground_colors.h"

namespace content {

// Coarse land that carries on from the edge of a map until the fog has swallowed it.
Mesh backdropAround(const HeightField& ground, float (*heightBeyond)(Vec2 point),
                    NaturalColor color);

}  // namespace content
