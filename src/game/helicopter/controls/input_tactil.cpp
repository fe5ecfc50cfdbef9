/*
 * Gives every touch to the map button, sticks, second button and look area, then reads their
 * states and calls the player's movement. All touches are handed out before anything is read, so a
 * control is judged by its state after the last one. The control mode decides what the horizontal
 * axes mean and whether tilt replaces the right stick.
 */
#include "game/helicopter/controls/input_tactil.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/core/state/phase.h"

namespace game {
namespace {

// Nothing from an untouched stick. One that has been let go gives zero until the game has taken
// that, which it does not during a pause.
std::optional<Vec2> read(GuiPadXY& stick, bool& owesZero) {
    if (stick.status == Config::touchNone && !owesZero) return {};
    // The reset zeroes the position, so the return below gives zero rather than the last push.
    if (stick.status == Config::touchUp) stick.ResetPad();
    // Outside play the debt stays, and zero is given again on the next read.
    owesZero = stick.status != Config::touchNone || !isInGame();
    return stick.position;
}

bool wasPressed(TouchButton& button) {
    // A lifted button is reset here, so each button has to be read in every update.
    if (button.status == Config::touchUp) button.ResetButton();
    return button.status == Config::touchDown;
}

bool sticksAreSwapped() {
    return Config::PadMode == padModeSwapped;
}

}  // namespace

void InputTactil::StartMe() {
    padLeftPad = findOn<GuiPadXY>("LeftPad");
    padRightPad = findOn<GuiPadXY>("RightPad");
    padCenterPad = findOn<GuiPad>("CenterPad");
    buttonMap = findOn<GuiButtonRect>("MapButton");
    buttonBreak = findOn<GuiButton>("SecondButton");
    inGyro = object().get<InputGyro>();
    playerMove = object().get<PlayerMoveCopter2>();
}

void InputTactil::UpdateMe() {
    for (const Touch& touch : input().touches()) handOut(touch);
    const bool tilting = Config::PadMode == padModeTilt;
    // Must precede readTilt(), which uses the pitch and roll computed here.
    if (tilting) inGyro->UpdateMe();
    readLeftStick();
    // Under tilt the right stick still receives touches but is not read, while the left one keeps
    // altitude and strafe.
    tilting ? readTilt() : readRightStick();
    readButtons();
    readLookArea();
}

void InputTactil::handOut(const Touch& touch) {
    // The touch that closes the map is kept from the map button; otherwise it could count as a
    // press there, and readButtons() would open the map again in the same update.
    if (MapActive && touch.began()) {
        showMap(false);
    } else {
        buttonMap->UpdateMe(touch);
    }
    padLeftPad->UpdateMe(touch);
    padRightPad->UpdateMe(touch);
    buttonBreak->UpdateMe(touch);
    padCenterPad->UpdateMe(touch);
}

void InputTactil::readLeftStick() {
    const auto stick = read(*padLeftPad, leftOwesZero_);
    // Without a value no call is made, so an idle stick does not overwrite the input given last.
    if (!stick) return;
    playerMove->Altitude(stick->y);
    sticksAreSwapped() ? playerMove->Turn(stick->x) : playerMove->Strafe(stick->x);
}

void InputTactil::readRightStick() {
    const auto stick = read(*padRightPad, rightOwesZero_);
    if (!stick) return;
    playerMove->Forward(stick->y);
    // The swap exchanges only the horizontal axes; forward stays on this stick and altitude on the
    // left one.
    sticksAreSwapped() ? playerMove->Strafe(stick->x) : playerMove->Turn(stick->x);
}

void InputTactil::readTilt() {
    playerMove->Turn(inGyro->pitch);
    playerMove->Forward(inGyro->roll);
}

void InputTactil::readButtons() {
    if (wasPressed(*buttonBreak)) playerMove->SecondBT();
    if (wasPressed(*buttonMap)) showMap(true);
}

void InputTactil::readLookArea() {
    if (padCenterPad->status == Config::touchDown) {
        beginLook(*playerMove, padCenterPad->position);
    } else if (padCenterPad->status == Config::touchMove) {
        dragLook(*playerMove, padCenterPad->position);
    } else if (padCenterPad->status == Config::touchUp) {
        // A lift springs the view back, and the pad is then cleared for the next finger.
        playerMove->ResetView(true);
        padCenterPad->ResetPad();
    }
}

void InputTactil::showMap(bool show) {
    // Remembered so that handOut() knows that the next new touch closes the map.
    MapActive = show;
    playerMove->ShowMap(show);
}

}  // namespace game
