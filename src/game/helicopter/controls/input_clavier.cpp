/*
 * Passes the key axes to the player's movement every update, zeros included, so that letting go of
 * a key takes effect. The mouse then goes either to the map or to looking around, never both in
 * one update. StartMe must come first, as it finds the objects used here.
 */
#include "game/helicopter/controls/input_clavier.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace game {

void InputClavier::StartMe() {
    padCenterPad = findOn<GuiPad>("CenterPad");
    buttonMap = findOn<GuiButtonRect>("MapButton");
    playerMove = object().get<PlayerMoveCopter2>();
}

void InputClavier::UpdateMe() {
    playerMove->Forward(input().axis(Axis::vertical));
    playerMove->Turn(input().axis(Axis::horizontal));
    playerMove->Strafe(input().axis(Axis::horizontal2));
    playerMove->Altitude(input().axis(Axis::vertical2));
    readMouse(input().pointer());
    if (input().pressed(Button::brake)) playerMove->SecondBT();
}

void InputClavier::readMouse(const Pointer& mouse) {
    // While the map is open a press anywhere closes it, and that press cannot also begin a drag.
    if (mouse.pressed && (goingMap || buttonMap->touchZone.contains(mouse.position))) {
        goingMap = !goingMap;
        playerMove->ShowMap(goingMap);
    } else {
        lookAround(mouse);
    }
}

void InputClavier::lookAround(const Pointer& mouse) {
    if (mouse.pressed && padCenterPad->touchZone.contains(mouse.position)) {
        leftClick = true;
        beginLook(*playerMove, mouse.position);
    }
    // Ends the drag wherever the pointer is, and before the drag below, so the view is not moved
    // after its reset.
    if (mouse.released) {
        leftClick = false;
        playerMove->ResetView(true);
    }
    if (leftClick) dragLook(*playerMove, mouse.position);
}

}  // namespace game
