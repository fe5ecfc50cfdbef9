// Menus have two layouts: one for wide screens and one for those that are nearly square.
#pragma once

#include "engine/platform/device.h"
#include "game/prelude.h"

namespace game {

inline bool isScreenSquarish() {
    constexpr float narrowestWide = 1.55f;
    const Vec2 size = device().screenSize();
    return size.x / size.y < narrowestWide;
}

}  // namespace game
