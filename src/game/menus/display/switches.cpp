/*
 * Picks what to show at three different moments: the slideshow whenever its timer runs out, the
 * variant once on creation, and the layout each time the component is enabled.
 */
#include "game/menus/display/switches.h"

#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/menus/display/screen_shape.h"

namespace game {

void cnangeHelis::onFrame() {
    if (delay > 0) {
        delay -= frameTime();
        return;
    }
    delay = maxDelay;
    // Three pictures go 0, 1, 2, 0. There must be at least one, as the remainder by zero is
    // undefined.
    curN = (curN + 1) % sprites.size();
    img->picture = sprites[curN];
}

void textureUse::onCreate() {
    // Helicopters count from 1 and the keys from 0, so number 3 reads "paletteN2". A stored number
    // outside the list falls back to variant 0.
    const int stored = preferences().integer("paletteN" + std::to_string(Config::CAR - 1));
    const bool isUsable =
        preferences().contains("paletteN0") && stored >= 0 && stored < std::ssize(texture);
    texture[isUsable ? stored : 0]->setActive(true);
}

void ScreenCheck::onCreate() {
    constexpr float xOnWideScreen = 11;
    // Replaces the configured wide position; the squarish one keeps its value.
    if (positoChange) posx[0] = xOnWideScreen;
}

void ScreenCheck::onEnable() {
    if (isScreenSquarish()) square = true;
    // The flag serves as the index: false is 0, the wide entry, and true is 1, the squarish one.
    if (!positoChange) return windowsLoading[square]->setActive(true);
    const Vec3 position = object().localPosition();
    object().setLocalPosition({posx[square], position.y, position.z});
}

}  // namespace game
