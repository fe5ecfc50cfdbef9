// Sticks with one axis, which the shipped layout does not use. The knob is the child "MobilePad".
#pragma once

#include "game/helicopter/controls/gui_pad.h"

namespace game {

class GuiSlider : public TouchPad {
public:
    Vec2 targetPosition{0};
    Ref<ScreenPicture> guiMobilePad;

    void StartMe();
    void UpdateMe(const Touch& touch);

protected:
    // 0 slides sideways, 1 up and down.
    explicit GuiSlider(int axis) : axis_(axis) {}

private:
    void reset() override;
    void placeKnob(float offset);

    int axis_;
    float mobilePadWidth = 0;
};

class GuiPadVertical : public GuiSlider {
public:
    GuiPadVertical() : GuiSlider(1) {}
};

// It drifts back to its middle by itself.
class GuiPadHorizontale : public GuiSlider {
public:
    GuiPadHorizontale() : GuiSlider(0) {}

    void onFrame() override;
};

}  // namespace game
