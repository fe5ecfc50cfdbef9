// The buildings of a city. Each call draws another of its kind from the generator. Sizes are of the
// whole building, with its height in y.
#pragma once

#include "content/models/buildings/facades.h"
#include "engine/math/random.h"

namespace content {

// Walls with a flat roof that can be landed on.
Prop flatRoofed(const Plan& plan, float bottom, float top, Cladding cladding,
                Color roof = palette::concrete);

// An office tower on a podium: stepped, chamfered or a slab.
Prop tower(Vec3 size, Random& random);

// Flats or offices over a row of shops.
Prop townBuilding(Vec3 size, Random& random);

// Its roof is a clear, flat square.
Prop skyscraperModel(float height, float roofSide);

Prop fountain();

}  // namespace content
