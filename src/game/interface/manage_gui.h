// Lays out the controls when a flight scene starts, mirrored for a left-handed player, and draws
// the pause button. It sits on "GuiControl" and must be created after the controls, while they are
// still active. Sizes are pixels.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/interface/control_sizes.h"
#include "game/prelude.h"

namespace game {

class GuiButton;
class GuiButtonRect;
class GuiPad;
class GuiPadXY;
class MapGui;
class PauseGui;

class ManageGUI : public Component, public ControlSizes {
public:
    // Shows the equipment of the current mission on the second button, at work or at rest.
    void RefreshSecondBTTexture(bool onoff);
    // A helicopter has no brake to show.
    void RefreshBreakTexture(bool /*onoff*/) {}

    void onCreate() override;
    void onDraw(Painter& painter) override;

    Ref<Object> AllControls;
    Ref<ScreenPicture> guiLeftPad, guiRightPad, guiCenterPad, guiBreak;
    Ref<GuiPadXY> padLeftPad, padRightPad;
    Ref<GuiPad> padCenterPad;
    Ref<GuiButton> buttonBreak;
    Ref<GuiButtonRect> buttonMap;
    Ref<MapGui> myMap;
    Ref<PauseGui> pauseMenu;

    // The left stick's width and height.
    float size_AccX = 160;
    float size_AccY = 260;

    // The round gauges: the middle of their row, their margin from the bottom, and their size.
    float posXTool = 0;
    float posYTool = 0;
    float size_ToolX = 0;

    Rect rectPause;  // from the top left

private:
    void findControls();
    void loadPictures();
    void placeSticks();
    void placeButtons();
    void placeLookArea();

    Picture LadderOff, LadderOn, BucketOff, BucketOn, DockerOff, DockerOn, RocketOff, RocketOn;
};

}  // namespace game
