// The life of a mission, on the object "Missions", whose children are the start pads. A landing on
// a pad leads to the briefing, Go launches the mission, and it ends won or lost. Every way out, be
// it closing, retrying, aborting or going home, leads back to free flight.
//
// The first result stands: a mission that has been won or lost cannot be won or lost again.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CameraMove;
class HelicopterController;
class LoadingMissionGui;
class LostGui;
class ManageGUI;
class MapGui;
class PauseGui;
class PlayerMoveCopter2;
class StarsMain;
class StartMission;
class WinGui;
class Write;

class ManageMission : public Component {
public:
    // After the helicopter and the camera, which the tutorial's launch moves about.
    static constexpr int priority = 10;

    // ---- Set by the scene

    int mapN = 1;
    SharedMaterial StarOn, StarOff;
    Ref<Object> garageMessage, garageButton;
    Ref<PauseGui> pause;
    Ref<Object> Radar1, Radar2, Radar3;
    Ref<StartMission> TutorialMission;

    // For trying a mission out: launch that pad's at once, and end it after five seconds.
    bool DirectLaunch = false;
    Ref<StartMission> TestMission;
    bool DirectWin = false;
    bool DirectLost = false;
    bool forceTutorial = false;

    // ---- Found at creation

    std::vector<Ref<StartMission>> allMission;
    Ref<Object> myPlayer;
    Ref<HelicopterController> myHeli;
    Ref<PlayerMoveCopter2> playerMove;
    Ref<CameraMove> myCam;
    Ref<Write> myWrite;
    Ref<MapGui> myMap;
    Ref<ManageGUI> myGui;
    Ref<Object> allControl, secondButton;
    Ref<LoadingMissionGui> myLoadingMissionGui;
    Ref<WinGui> myWinGui;
    Ref<LostGui> myLostGui;
    Ref<StarsMain> starsMain;

    // The best rating of each catalogue entry, in the catalogue's order.
    std::vector<int> tabStar;

    // The pad last landed on in this scene.
    Ref<StartMission> currentMissionStart;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

    // ---- Into a mission

    void PreLaunchMission(StartMission& pad);
    void onClickLaunchMission();

    // ---- Its result

    void WinMission();
    void LostMission();

    // ---- Out of it

    void onClickWinEndMission();
    void onClickRetryMission();
    void onClickLostEndRetry();
    void onClickLostEndAbort();
    void onClickRetryMissionDuringMission();
    void onClickAbortMission();
    void HomeClickClear();

    // ---- To the garage, from the hangar or by invitation

    void PreLaunchGarage();
    void clickOk();
    void clickCancel();

    // ---- Refuelling, to which nothing in the game leads

    void LoadingRefuel();
    void onClickLoadingRefuelEnd();

private:
    void findPartners();
    void SetStarTab();
    void makeCurrent(StartMission& pad);
    void showControls(bool shown);
    void ActiveAllMissions(bool active);

    void LaunchLoadingMission();
    void LaunchLoadingGarage();
    void openBriefing();
    void SetupMission(bool apply);
    void applyPadSettings(const StartMission& pad);
    void undoPadSettings();
    void ClearMission();
    void RetryMission(bool setLastPos);
    void prepareToLeaveScreen();

    void rememberHelicopter();
    void rememberRespawnPoint();
    void SpawnCar(Ref<StartMission> pad, bool spawnLastPos);
    Ref<StartMission> nearestPad() const;
    void applyRequestedPose();
    void enterFreeFlight();

    // Where an aborted briefing puts the helicopter back.
    Vec3 lastPos{0};
    Quat lastRot = noRotation;
    bool lastPosIsInTheAir_ = false;

    // What the pad's settings replaced, while they are in force.
    bool padSettingsApply_ = false;
    float old_speed = 0;
    float old_CamAngleY = 0;
    float old_CamUpY = 0;

    bool canWait = false;  // the garage's invitation is counting down
};

}  // namespace game
