#pragma once

#include "content/maps/roads/road_graph.h"

namespace content {

// Gives a flight scene its traffic: the manager, the lanes, the spawn boxes and the crash sound.
// "Main Camera" must exist and have a parent, which follows the player from then on.
void addTraffic(const RoadGraph& roads);

}  // namespace content
