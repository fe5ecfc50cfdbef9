// What a landslide leaves on a road: heaps of boulders and logs that burst apart under a rocket.
#pragma once

#include "content/maps/place.h"
#include "engine/math/random.h"
#include "game/missions/demolition/demolition_heli.h"

namespace content {

enum class Rubble { boulders, logs };

// It lies across the place's heading, and traffic waits in front of it.
DemolitionHeliOne& addHeap(Object& parent, const Place& place, Rubble rubble, Random& random);

}  // namespace content
