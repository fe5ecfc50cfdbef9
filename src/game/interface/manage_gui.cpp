/*
 * Finds the on-screen controls by name, loads the button pictures and works out the layout once,
 * on creation. The inherited sizes are filled in first because the placing steps compute from
 * them, and placeSticks has to come before placeButtons, which reads the size_AccX it sets. The
 * controls started here get their rectangles before their StartMe calls. After that, play reaches
 * this code through the swap of the second button's picture and through onDraw, which passes a
 * press of the pause button to the pause menu.
 */
#include "game/interface/manage_gui.h"

#include "engine/ui/painter.h"
#include "game/core/state/phase.h"
#include "game/helicopter/controls/gui_button.h"
#include "game/helicopter/controls/gui_pad.h"
#include "game/interface/interface_scale.h"
#include "game/interface/map/map_gui.h"
#include "game/menus/dialogs/pause_gui.h"

namespace game {
namespace {

constexpr Color translucent = ScreenPicture::plainTint.withAlpha(100.0f / 255);

// Takes a place in the layout for the right hand.
Rect forPlayersHand(Rect area) {
    // Mirrors the place about the middle of the screen and keeps the size. On a screen 1000 wide,
    // an area 200 wide at x = 32 moves to 1000 - 32 - 200 = 768, which leaves the same margin of
    // 32 on the right.
    if (Config::leftHand) area.x = screenWidth() - area.x - area.width;
    return area;
}

bool hasPauseButton() {
    return isPlaying() || Config::Step == Config::stepRotation || Config::Step == Config::stepPause;
}

}  // namespace

void ManageGUI::onCreate() {
    findControls();
    loadPictures();
    // Assigns just the ControlSizes part of this object; size_AccX and the tool sizes are this
    // class's own and are set further on.
    ControlSizes::operator=(controlSizesForScreen());
    guiRightPad->tint = guiBreak->tint = translucent;
    placeSticks();
    placeButtons();
    placeLookArea();
    posXTool = screenWidth() / 2;
    posYTool = down(5);
    size_ToolX = 1.2f * size_OneBTX;
}

void ManageGUI::findControls() {
    AllControls = findObject("AllControls");
    guiLeftPad = findOn<ScreenPicture>("LeftPad");
    padLeftPad = findOn<GuiPadXY>("LeftPad");
    guiRightPad = findOn<ScreenPicture>("RightPad");
    padRightPad = findOn<GuiPadXY>("RightPad");
    guiCenterPad = findOn<ScreenPicture>("CenterPad");
    padCenterPad = findOn<GuiPad>("CenterPad");
    guiBreak = findOn<ScreenPicture>("SecondButton");
    buttonBreak = findOn<GuiButton>("SecondButton");
    buttonMap = findOn<GuiButtonRect>("MapButton");
    myMap = findOn<MapGui>("MapButton");
    pauseMenu = findOn<PauseGui>("PauseBox");
}

void ManageGUI::loadPictures() {
    LadderOff = Picture::load("img/ladder0");
    LadderOn = Picture::load("img/ladder1");
    BucketOff = Picture::load("img/bucket0");
    BucketOn = Picture::load("img/bucket1");
    DockerOff = Picture::load("img/docker0");
    DockerOn = Picture::load("img/docker1");
    RocketOff = Picture::load("img/rocket0");
    RocketOn = Picture::load("img/rocket1");
}

void ManageGUI::placeSticks() {
    size_AccY = size_Pad * 1.27f;
    size_AccX = size_AccY * 0.62f;
    guiLeftPad->pixelRect = forPlayersHand({pad_32, pad_16, size_AccX, size_AccY});
    padLeftPad->StartMe(size_Pad);
    guiRightPad->pixelRect =
        forPlayersHand({screenWidth() - size_Pad - pad_32, pad_32, size_Pad, size_Pad});
    padRightPad->StartMe(size_Pad);
}

void ManageGUI::placeButtons() {
    const float buttonSide = 1.2f * size_OneBTX;
    // The left stick ends at pad_32 + size_AccX, so this leaves a gap of one pad_32 beside it.
    guiBreak->pixelRect = forPlayersHand({2 * pad_32 + size_AccX, pad_32, buttonSide, buttonSide});
    buttonBreak->StartMe();

    const float mapSide = 0.72f * size_Pad;
    // Not mirrored: the map keeps the right corner for either hand. Here y counts from the bottom,
    // so this is the top of the screen. MapGui::StartMe reads this width, so the rectangle must be
    // set before myMap starts.
    buttonMap->myRect = {screenWidth() - mapSide, screenHeight() - mapSide, mapSide, mapSide};
    buttonMap->StartMe();
    myMap->StartMe();

    rectPause = {0, 0, size_CameraX, size_CameraX};
}

void ManageGUI::placeLookArea() {
    // The same margin on both sides keeps the area clear of the pads and makes mirroring needless.
    // With size_Pad 200 and pad_32 32 it is 278.4 pixels.
    const float margin = 1.2f * (size_Pad + pad_32);
    guiCenterPad->pixelRect = {margin, 0.35f * screenHeight(), screenWidth() - 2 * margin,
                               0.5f * screenHeight()};
    padCenterPad->StartMe();
}

void ManageGUI::RefreshSecondBTTexture(bool onoff) {
    // A mission type without a case here leaves the button's picture as it was.
    switch (currentMissionType()) {
        case Config::typeRescueHeli:
            guiBreak->picture = onoff ? LadderOn : LadderOff;
            break;
        case Config::typeCanadair:
            guiBreak->picture = onoff ? BucketOn : BucketOff;
            break;
        case Config::typeWreck:
        case Config::typeDockerBoat:
        case Config::typeNoEscapeMagnet:
            guiBreak->picture = onoff ? DockerOn : DockerOff;
            break;
        case Config::typeDemolitionCount:
        case Config::typeNoEscapeRocket:
            guiBreak->picture = onoff ? RocketOn : RocketOff;
            break;
    }
}

void ManageGUI::onDraw(Painter& painter) {
    if (!hasPauseButton()) return;
    if (painter.button(rectPause, "", Config::guiskin->style("PauseBT"), "askForPause")) {
        pauseMenu->askForPause();
    }
}

}  // namespace game
