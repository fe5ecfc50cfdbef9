// The on-screen controls that report where the finger is, over their object's picture. GuiPad is
// the area for looking around. GuiPadXY is a stick, with a knob that follows the finger; it has no
// dead zone and no spring.
#pragma once

#include "game/helicopter/controls/touch_widget.h"

namespace game {

class TouchPad : public TouchWidget {
public:
    Ref<ScreenPicture> myGui;
    Vec2 position{0};

    void ResetPad() { reset(); }

protected:
    void startOnPicture();
    void reset() override;

    // Each axis on its own is in [-1, 1], from edge to edge.
    Vec2 normalised(Vec2 point) const;

    Vec2 guiCenter{0};
    float touchZoneWDiv2 = 0;
    float touchZoneHDiv2 = 0;
};

class GuiPad : public TouchPad {
public:
    // Otherwise the position is in pixels, as looking around wants it.
    bool Normalize = false;

    void StartMe() { startOnPicture(); }
    void UpdateMe(const Touch& touch);
};

class GuiPadXY : public TouchPad {
public:
    // Whether the knob keeps within a circle, or else within the zone.
    bool isCircle = true;
    Vec2 targetPosition{0};

    // The knob, on the child "MobilePad".
    Ref<ScreenPicture> guiMobilePad;

    void StartMe(float sizePad);
    void UpdateMe(const Touch& touch);

    void onApplicationPause(bool paused) override;

private:
    void reset() override;
    void placeKnob(Vec2 offset);

    float mobilePadWidth = 0;
    float cercleMobilePadRayon = 0;
    Rect MobilePadRect;  // at rest
    Vec2 cercleMobilePad{0};
};

}  // namespace game
