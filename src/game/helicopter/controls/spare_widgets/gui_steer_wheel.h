// A steering wheel, which the shipped layout does not use. It takes over its object's picture,
// turns with the finger and spins back when let go. Angles are degrees, clockwise.
#pragma once

#include "engine/ui/picture.h"
#include "game/helicopter/controls/touch_widget.h"

namespace game {

class GuiSteerWheel : public TouchWidget {
public:
    float maximumAngle = 250;
    float wheelFreeSpeed = 800;
    Color colorAlpha = colors::white.withAlpha(220.0f / 255);

    float wheelAngle = 0;
    float position = 0;  // the angle as a share of the maximum

    void StartMe();
    void UpdateMe(const Touch& touch);
    void ResetPad() { reset(); }

    void onFrame() override;
    void onDraw(Painter& painter) override;

private:
    void reset() override;

    Picture wheelTexture;
    Rect wheelPosition;        // from the top left, for drawing
    float wheelTempAngle = 0;  // of the finger from straight up, to either side
};

}  // namespace game
