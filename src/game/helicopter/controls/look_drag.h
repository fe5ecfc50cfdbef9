// Turns a drag of a finger or the mouse into looking around.
#pragma once

#include "game/helicopter/controls/player_move_copter2.h"

namespace game {

class LookDrag {
public:
    float TOUCH_SCALE_FACTOR = 0.2f;  // degrees a pixel

protected:
    void beginLook(PlayerMoveCopter2& playerMove, Vec2 point) {
        remember(point);
        playerMove.ResetView(false);
    }

    void dragLook(PlayerMoveCopter2& playerMove, Vec2 point) {
        const Vec2 turn = (point - Vec2(previousX, previousY)) * TOUCH_SCALE_FACTOR;
        if (previousY != 0) playerMove.RotateView(-turn.y, turn.x);
        remember(point);
    }

private:
    void remember(Vec2 point) {
        previousX = point.x;
        previousY = point.y;
    }

    float previousX = 0;
    float previousY = 0;
};

}  // namespace game
