// Flying by touch. Each frame it hands every touch to every on-screen control, and then reads them
// into the PlayerMoveCopter2 as the control mode says. The game loop calls it. On "Player".
#pragma once

#include "game/helicopter/controls/gui_button.h"
#include "game/helicopter/controls/gui_pad.h"
#include "game/helicopter/controls/input_gyro.h"
#include "game/helicopter/controls/look_drag.h"

namespace game {

class InputTactil : public Component, public LookDrag {
public:
    void StartMe();
    void UpdateMe();

private:
    void handOut(const Touch& touch);
    void readLeftStick();
    void readRightStick();
    void readTilt();
    void readButtons();
    void readLookArea();
    void showMap(bool show);

    Ref<GuiPadXY> padLeftPad;
    Ref<GuiPadXY> padRightPad;
    Ref<GuiPad> padCenterPad;
    Ref<GuiButtonRect> buttonMap;
    Ref<GuiButton> buttonBreak;
    Ref<InputGyro> inGyro;
    Ref<PlayerMoveCopter2> playerMove;
    bool MapActive = false;
    bool leftOwesZero_ = false;
    bool rightOwesZero_ = false;
};

}  // namespace game
