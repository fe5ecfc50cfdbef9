// The pause switch of a flight scene and its panel, on "PauseBox": the control mode, the quality
// level and the ways out.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"

namespace engine {
class PictureWidget;
class Slider;
class TextWidget;
}  // namespace engine

namespace game {

class ManageGUI;
class ManageMission;
class ManageQuality;
class Write;

class PauseGui : public Component {
public:
    Ref<TextWidget> textControl, textQuality;
    Ref<PictureWidget> imgCtrlButton, imgCtrlWheel, imgCtrlGyro;

    // 1 is the chosen look, 2 the other.
    Picture ctrlEZ1, ctrlEZ2, ctrlHARD1, ctrlHARD2, ctrlGYRO1, ctrlGYRO2;

    Ref<Slider> sliderQuality;
    Ref<Object> buttonRespawn, buttonAbortMission, buttonRetryMission, buttonGarage;
    Ref<Object> buttonGyro, buttonResetGyro;
    Ref<Object> tutorialGyro;  // says why tilt cannot be chosen during the lessons
    Ref<Object> XPZi6;

    void onCreate() override;

    // Pauses or resumes, as far as the phase allows.
    void askForPause();

    void onClick_Resume() { askForPause(); }
    void onClick_Retry();  // respawns in free flight, aborts in a mission
    void onClick_RetryMission();
    void onClick_Garage() { leaveForGarage("Garage(Pause Menu)"); }
    void onClick_GarageGameplay() { leaveForGarage("Garage(Gameplay)"); }
    void onClick_GarageInterstitial() { leaveForGarage("Garage(Refuel Screen)"); }
    void onClick_Home();

    void onClick_ControlEZ();
    void onClick_ControlHARD();
    void onClick_ControlGYRO();
    void onClick_ResetGyro();
    void onClick_Quality();

private:
    void pause();
    void resume();
    void InitPauseDiag();
    void showWaysOut();
    void showQuality();
    void chooseControls(int padMode, std::string label);
    void leaveForGarage(const std::string& reportedAction);

    Ref<Object> allControl;
    Ref<Write> myWrite;
    Ref<ManageGUI> myGui;
    Ref<ManageQuality> myQuality;
    Ref<ManageMission> myMissions;

    bool InitOnce = true;  // the panel is being filled in, so the pads stay as they are
    bool lastControlActive = true;
};

}  // namespace game
