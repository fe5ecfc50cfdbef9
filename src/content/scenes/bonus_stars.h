#pragma once

#include "content/maps/map.h"

namespace content {

// Makes "MainStars", with the map's ten stars.
void addBonusStars(const Map& map);

}  // namespace content
