#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "game/prelude.h"

namespace game {

inline constexpr Color defaultPaint{0.4862745f, 0, 0, 1};

// Reads the stored settings into Config. A value that the game cannot use reads as its default.
void readStoredSettings();

// The colour under the prefix + "r", "g" and "b"; the fallback if a channel is out of range.
Color storedColor(std::string_view prefix, Color fallback);

}  // namespace game
