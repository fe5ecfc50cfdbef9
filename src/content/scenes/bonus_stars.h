#pragma once

#include "content/maps/map.h"

namespace content {

// From behind the helicopter a star looks no nearer at 20 m than at 5, so each hangs a line as long
// as this down to what lies below it, whose foot shows where the star is.
inline constexpr float plumbLength = 100;

// Makes "MainStars", with the map's ten stars.
void addBonusStars(const Map& map);

}  // namespace content
