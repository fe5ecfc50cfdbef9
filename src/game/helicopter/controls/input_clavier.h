// Flying by keys, with the mouse for the map and for looking around. The keys mean the same in
// every control mode. The game loop calls it. On "Player".
#pragma once

#include "game/helicopter/controls/gui_button.h"
#include "game/helicopter/controls/gui_pad.h"
#include "game/helicopter/controls/look_drag.h"

namespace game {

class InputClavier : public Component, public LookDrag {
public:
    void StartMe();
    void UpdateMe();

private:
    void readMouse(const Pointer& mouse);
    void lookAround(const Pointer& mouse);

    Ref<GuiPad> padCenterPad;
    Ref<GuiButtonRect> buttonMap;
    Ref<PlayerMoveCopter2> playerMove;
    bool goingMap = false;   // the map is open
    bool leftClick = false;  // the view is being dragged
};

}  // namespace game
