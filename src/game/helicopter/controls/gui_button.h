// The on-screen buttons: GuiButton lies where its object's picture does, GuiButtonRect where it is
// told to.
#pragma once

#include "game/helicopter/controls/touch_widget.h"

namespace game {

class TouchButton : public TouchWidget {
public:
    void UpdateMe(const Touch& touch) { track(touch); }
    void ResetButton() { reset(); }
};

class GuiButton : public TouchButton {
public:
    Ref<ScreenPicture> myGui;

    void StartMe();
};

class GuiButtonRect : public TouchButton {
public:
    Rect myRect;

    void StartMe() { start(myRect); }
};

}  // namespace game
