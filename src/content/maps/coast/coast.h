// Map 1: a city and its harbour on the sea, with a river, a forest, a mountain and farmland behind.
#pragma once

#include "content/maps/coast/places.h"
#include "content/maps/map.h"

namespace content::coast {

const Map& map();
const RoadGraph& roads();

// The middle of the river's surface, from the lake to the sea.
const Path& river();
inline constexpr float riverWidth = 60;

// Clear air between the river and a bridge, over its whole width.
inline constexpr float bridgeHeadroom = 15;

}  // namespace content::coast
