// Map 2: a red desert of mesas, cut in two by a canyon that winds south from a dam.
#pragma once

#include "content/maps/canyon/places.h"
#include "content/maps/map.h"

namespace content::canyon {

const Map& map();
const RoadGraph& roads();

// The middle of the river's surface, from the dam to the cave in which it vanishes.
const Path& river();
inline constexpr float riverWidth = 40;

// On the river where it passes that z, facing downstream.
Place riverAt(float northing);

}  // namespace content::canyon
