// The wheel in the top right corner of the garage. It grows while it is held, and gives the colour
// of its picture under the pointer. Positions are pixels from the bottom left.
#pragma once

#include "engine/ui/widgets/screen_picture.h"
#include "game/prelude.h"

namespace game {

class ColorWheel {
public:
    static constexpr int pictureSide = 281;

    Ref<ScreenPicture> guiColorPick;
    SharedTexture txtColorPick;

protected:
    bool colorPickActive = false;

    void holdWheel(bool held);
    bool isOnWheel(Vec2 point) const;
    // Beyond the rim, the colour just within it.
    Color colorAt(Vec2 point) const;
};

}  // namespace game
