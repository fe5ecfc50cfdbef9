// Where the house advert stands beside the dialogs. Its object has a screen picture.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// Halfway up the left edge.
void showPauseAdvert(Object& advert);

// In the top left corner.
void showResultAdvert(Object& advert);

}  // namespace game
