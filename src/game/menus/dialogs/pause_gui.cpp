/*
 * Opens and closes the pause screen and handles its buttons. Pausing saves the current step and
 * whether the controls were visible, stops the clock and the sound and fills the panel; resuming
 * relies on those saved values. askForPause picks between the two by Config::Step, so the same
 * call serves as a toggle. Choices of controls and quality go to Config, the scene and the
 * preferences at once. The handlers that leave the scene restart the clock themselves, because
 * they don't resume.
 */
#include "game/menus/dialogs/pause_gui.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/helicopter/controls/input_gyro.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/advert_place.h"
#include "game/menus/dialogs/manage_dialog.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/world/quality/manage_quality.h"

namespace game {
namespace {

// Splits the slider into thirds: 0.2 is low, 0.5 normal and 0.8 high.
int qualityAt(float slider) {
    if (slider < 0.33333334f) return qualityLow;
    return slider <= 0.6666667f ? qualityNormal : qualityHigh;
}

// A stick let go during the pause would otherwise stay pushed.
void releaseSticks(HelicopterController& helicopter) {
    helicopter.SetForceAltitude(0);
    helicopter.SetForceForward(0);
    helicopter.SetForceStrafe(0);
    helicopter.SetForceRight(0);
}

}  // namespace

void PauseGui::onCreate() {
    allControl = findObject("AllControls");
    myWrite = findOn<Write>("Main Camera");
    myGui = findOn<ManageGUI>("GuiControl");
    myQuality = findOn<ManageQuality>("Fps");
    myMissions = findOn<ManageMission>("Missions");
}

void PauseGui::askForPause() {
    switch (Config::Step) {
        case Config::stepFin:
        case Config::stepFinFailed:
            // The flight is over here, so only the sound stops: the step stays as it is and no
            // panel opens.
            audio().listenerPaused = true;
            return;
        case Config::stepLoadingMission:
        case Config::stepWinMission:
        case Config::stepRefuel:
            return;
        case Config::stepPause:
            return resume();
        default:
            return pause();
    }
}

void PauseGui::pause() {
    // Time stopped now would stay stopped in the next scene, where no pause screen can start it.
    if (scenes().isSwitchDue()) return;
    // The step is saved in the same move that replaces it; resume has no other record of where the
    // flight was.
    Config::LastStep = std::exchange(Config::Step, Config::stepPause);
    // Controls that were already hidden before the pause must not appear when it ends.
    lastControlActive = allControl->isActive();
    allControl->setActive(false);
    Config::showGUI = false;
    myWrite->ecrirePause();
    gameClock().timeScale = 0;
    audio().listenerPaused = true;
    InitPauseDiag();
    object().findAbove<ManageDialog>()->showPause(true);
    showPauseAdvert(*XPZi6);
}

void PauseGui::resume() {
    if (lastControlActive) allControl->setActive(true);
    Config::showGUI = true;
    gameClock().timeScale = 1;
    resumeSoundUnlessMuted();
    // A pause during the camera intro skips the rest of it: the flight goes on with stepRotation.
    // Other steps continue where they stopped.
    Config::Step =
        Config::LastStep == Config::stepIntroCam ? Config::stepRotation : Config::LastStep;
    releaseSticks(*myMissions->myHeli);
    myWrite->clearPause();
    object().findAbove<ManageDialog>()->showPause(false);
    XPZi6->setActive(false);
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
}

void PauseGui::InitPauseDiag() {
    // The click handlers are reused to fill the panel. While this flag is up, chooseControls
    // leaves the right pad as it is, since nothing has been chosen yet.
    InitOnce = true;
    if (Config::PadMode == padModeSticks) onClick_ControlEZ();
    if (Config::PadMode == padModeSwapped) onClick_ControlHARD();
    if (Config::PadMode == padModeTilt) onClick_ControlGYRO();
    sliderQuality->value = ManageQuality::fractionOf(Config::Quality);
    showQuality();
    showWaysOut();
    InitOnce = false;
}

void PauseGui::showWaysOut() {
    const bool free = isInFreeFlight();
    buttonRespawn->setActive(free);
    buttonGarage->setActive(free);
    buttonAbortMission->setActive(!free);
    buttonRetryMission->setActive(!free);

    // In a tutorial mission the tilt button can't be clicked, and tutorialGyro is shown with it.
    // Free flight is ruled out first, whatever the mission type says.
    const bool lessons = !free && currentMissionType() == Config::typeTutorial;
    if (free) buttonGyro->setActive(true);
    buttonGyro->get<ButtonWidget>()->clickable = !lessons;
    tutorialGyro->setActive(lessons);
}

void PauseGui::chooseControls(int padMode, std::string label) {
    Config::PadMode = padMode;
    // Each button compares its own mode with the chosen one, so exactly one of the three known
    // modes shows its first picture.
    imgCtrlButton->picture = padMode == padModeSticks ? ctrlEZ1 : ctrlEZ2;
    imgCtrlWheel->picture = padMode == padModeSwapped ? ctrlHARD1 : ctrlHARD2;
    imgCtrlGyro->picture = padMode == padModeTilt ? ctrlGYRO1 : ctrlGYRO2;
    textControl->text = std::move(label);
    if (!InitOnce) myGui->guiRightPad->object().setActive(padMode != padModeTilt);
    buttonResetGyro->setActive(padMode == padModeTilt);
    preferences().setInteger("pad", padMode);
    preferences().save();
}

void PauseGui::onClick_ControlEZ() {
    chooseControls(padModeSticks, localised("control_joy"));
    reportEvent("Pause Menu", "Select joystick control");
}

void PauseGui::onClick_ControlHARD() {
    chooseControls(padModeSwapped, "Control : Mode 2-3");
}

void PauseGui::onClick_ControlGYRO() {
    chooseControls(padModeTilt, localised("control_gyro"));
    onClick_ResetGyro();
    reportEvent("Pause Menu", "Select tilt control");
}

void PauseGui::onClick_ResetGyro() {
    findOn<InputGyro>("Player")->ResetRoll();
}

void PauseGui::onClick_Quality() {
    Config::Quality = qualityAt(sliderQuality->value);
    // The scene gets the fraction of the chosen level and not the raw slider value, so every
    // position within a third has the same effect.
    myQuality->SetQuality(ManageQuality::fractionOf(Config::Quality));
    showQuality();
    preferences().setInteger("quality", Config::Quality);
    preferences().save();
}

void PauseGui::showQuality() {
    constexpr const char* labels[] = {"quality_fast", "quality_norm", "quality_high"};
    // The three levels must be consecutive numbers from qualityLow, in the order of the labels. A
    // Config::Quality outside them would index past the array.
    textQuality->text = localised(labels[Config::Quality - qualityLow]);
}

void PauseGui::onClick_Retry() {
    myMissions->myHeli->setCan();
    // The step is stepPause while this screen is open, so this call resumes. The clock, the step
    // and the controls are thus restored before the mission is aborted.
    askForPause();
    myMissions->onClickAbortMission();
}

void PauseGui::onClick_RetryMission() {
    myMissions->myHeli->setCan();
    // Resumes first, as in onClick_Retry, so that the mission is retried with time running.
    askForPause();
    myMissions->onClickRetryMissionDuringMission();
}

void PauseGui::leaveForGarage(const std::string& reportedAction) {
    // The time scale would carry over into the next scene and leave it frozen.
    gameClock().timeScale = 1;
    reportEvent("OnClick", reportedAction);
    XPZ_Manager::RefreshBanners(0, 2, false, nullptr);
    scenes().load("Garage");
}

void PauseGui::onClick_Home() {
    gameClock().timeScale = 1;
    // The missions are cleared while their scene still exists, before the menu is loaded.
    myMissions->HomeClickClear();
    XPZ_Manager::RefreshBanners(0, 2, false, nullptr);
    scenes().load("Menu");
}

}  // namespace game
