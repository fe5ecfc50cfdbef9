// A map's start pads, each with its mission's title and rating floating above it.
#pragma once

#include "content/maps/map.h"

namespace game {
class ManageMission;
}

namespace content {

// A helicopter's pivot when it stands at that place.
constexpr Place atRest(const Place& place) {
    return place.above(0.9f);
}

// Where free flight goes on after that pad's mission: on the ground beside the pad.
Place respawnPlace(const Map& map, int mission);

void addStartPads(ManageMission& manager, const Map& map);

}  // namespace content
