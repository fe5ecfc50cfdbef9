#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace game {

// Puts the screen's class and the interface scale into Config.
void measureScreen(Vec2 pixels, float dotsPerInch);

}  // namespace game
