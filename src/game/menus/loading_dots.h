// The word "loading" with dots that come and go.
#pragma once

#include "game/prelude.h"

namespace engine {
class TextWidget;
}

namespace game {

// Once a frame. The caller keeps the step of the dots, and the seconds since it last changed.
void animateLoadingDots(TextWidget& label, int& step, float& waited);

}  // namespace game
