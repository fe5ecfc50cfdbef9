// The mission manager from the start of the scene to a mission's result. The ways out of a mission
// are in manage_mission_exits.cpp.
#include "game/core/flow/manage_mission.h"

#include <utility>

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "game/core/catalogue/init_missions.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/pads/start_mission.h"
#include "game/core/stars/stars_main.h"
#include "game/core/state/phase.h"
#include "game/core/state/progress.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/interface/map/map_gui.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/loading_mission_gui.h"
#include "game/menus/dialogs/lost_gui.h"
#include "game/menus/dialogs/pause_gui.h"
#include "game/menus/dialogs/win_gui.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/world/quality/manage_quality.h"

namespace game {
namespace {

// Seconds in which the helicopter settles before a screen covers it.
constexpr float screenDelay = 2;
constexpr float refuelScreenDelay = 1.8f;
constexpr float directResultDelay = 5;

void reportLanding(int padId) {
    const std::string key = fmt::format("MissionEnter{}", padId);
    const std::string action = fmt::format("Mission {}", padId);
    // Must be asked before setInteger creates the key, or the first landing would count as a
    // repeat.
    const bool again = preferences().contains(key);
    // The cap comes before the addition, which could otherwise overflow: a stored INT32_MAX is
    // lowered by one and ends as INT32_MAX again.
    const int landings = std::min(preferences().integer(key), INT32_MAX - 1) + 1;
    preferences().setInteger(key, landings);
    if (again) {
        reportEvent("Enter Mission Again", action, fmt::format("session {}", landings));
    } else {
        reportEvent("Enter Mission", action);
    }
}

// A new scene, or a new attempt, must inherit nothing from the one before.
void forgetEarlierResult() {
    Config::winNbStar = 0;
    Config::currentScore3 = 0;
    Config::ForcePositionCopter = Vec3(0);
    Config::ForceRotationCopter = noRotation;
}

void forgetEarlierScene() {
    Config::MissionStep = Config::mstepNone;
    Config::currentMISSION = nullptr;
    Config::nbMission = 0;
    // The flag is static, so a crash in the scene before would still hold in this one.
    HelicopterController::heliCrash = false;
    forgetEarlierResult();
}

}  // namespace

void ManageMission::onCreate() {
    Config::toMenu = true;
    // This only sets the flag. Without forceTutorial, a request made before the scene was loaded
    // stays in force.
    if (forceTutorial) Config::missionTutorial = true;
    forgetEarlierScene();
    findPartners();
    SetStarTab();
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
    if (const Ref<Object> advert = findObject("XPZAdvertWinLost")) advert->setActive(false);
    // The countdown to the garage message runs only if both flags are still clear when the scene
    // starts.
    canWait = !GarageAnalytics::showedGarage && !GarageAnalytics::visitedGarage;
}

// Most lookups go by object name, so an object renamed in the scene must be renamed here too.
void ManageMission::findPartners() {
    allMission = object().findAllBelow<StartMission>();
    myPlayer = findObject("Player");
    myHeli = myPlayer->get<HelicopterController>();
    playerMove = myPlayer->get<PlayerMoveCopter2>();
    myCam = findOn<CameraMove>("Main Camera");
    myWrite = findOn<Write>("Main Camera");
    myMap = findOn<MapGui>("MapButton");
    myGui = findOn<ManageGUI>("GuiControl");
    allControl = findObject("AllControls");
    secondButton = findObject("SecondButton");
    myLoadingMissionGui = findOn<LoadingMissionGui>("LoadingMissionBox");
    myWinGui = findOn<WinGui>("WinBox");
    myLostGui = findOn<LostGui>("LostBox");
    starsMain = findOn<StarsMain>("MainStars");
}

// The ratings are in the order of Config::AllMissions, so an index into them is a place in the
// catalogue and not an ID.
void ManageMission::SetStarTab() {
    tabStar.clear();
    for (const OneMission& mission : Config::AllMissions) tabStar.push_back(bestRating(mission.Id));
}

// Starts a mission without a landing, for a test or for the tutorial. If both are asked for, the
// test mission is taken, and only a test can have its win or loss called after 5 seconds.
void ManageMission::beforeFirstFrame() {
    if (!DirectLaunch && !Config::missionTutorial) return;
    makeCurrent(DirectLaunch ? *TestMission : *TutorialMission);
    if (DirectLaunch && DirectWin)
        callLater("WinMission", directResultDelay, [this] { WinMission(); });
    if (DirectLaunch && DirectLost)
        callLater("LostMission", directResultDelay, [this] { LostMission(); });
    onClickLaunchMission();
}

void ManageMission::onFrame() {
    // From the landing to the briefing's end, so that the mission's first frame is not held up.
    if (Config::Step == Config::stepLoadingMission && currentMissionStart &&
        currentMissionStart->Spotlit)
        graphics().foreseeSpot();
    if (!canWait) return;
    // The remaining time belongs to GarageAnalytics, so a new manager goes on from what is left
    // and does not restart it here.
    GarageAnalytics::gameplayTime -= frameTime();
    if (GarageAnalytics::gameplayTime > 0) return;
    garageMessage->setActive(true);
    GarageAnalytics::ShowMessage();
    canWait = false;
}

void ManageMission::clickOk() {
    GarageAnalytics::messageOk();
}

void ManageMission::clickCancel() {
    garageMessage->setActive(false);
    GarageAnalytics::messageCancel();
}

// Config keeps the address of the catalogue's entry, not a copy of it. A pad whose ID the
// catalogue does not hold gets the first entry.
void ManageMission::makeCurrent(StartMission& pad) {
    currentMissionStart = pad;
    Config::currentMISSION = &catalogueEntry(pad.ID);
    Config::nbMission = pad.nbMission;
}

void ManageMission::showControls(bool shown) {
    allControl->setActive(shown);
    Config::showGUI = shown;
}

void ManageMission::ActiveAllMissions(bool active) {
    // Read anew when the pads come back, since the mission just played may have improved a rating.
    if (active) SetStarTab();
    for (const Ref<StartMission>& pad : allMission) pad->object().setActive(active);
    starsMain->ActiveAllStars(active);
}

// Called on a landing, and only prepares the mission: the briefing opens 2 seconds later. The step
// changes at once, so the wait already counts as loading, and a LostMission that arrives in it has
// no effect.
void ManageMission::PreLaunchMission(StartMission& pad) {
    reportLanding(pad.ID);
    showControls(false);
    Config::MissionStep = Config::mstepLoading;
    Config::Step = Config::stepLoadingMission;
    playOwnSound(*this);
    // The briefing's launch button leads to onClickLaunchMission, which takes its pad from
    // currentMissionStart, so the pad must be set by then.
    makeCurrent(pad);
    playerMove->Reset();
    callLater("LaunchLoadingMission", screenDelay, [this] { LaunchLoadingMission(); });
    // Called now and again in LaunchLoadingMission, because the helicopter may still move while it
    // settles.
    rememberHelicopter();
    storePosition(mapN, pad.ReSpawn->position());
}

void ManageMission::LaunchLoadingMission() {
    rememberHelicopter();
    openBriefing();
}

void ManageMission::openBriefing() {
    myHeli->StopSounds();
    myLoadingMissionGui->showLoadingMission(true, LoadingMissionGui::briefing);
    myWrite->Clear();
}

// Turns the briefing, or a direct start, into a running mission. It relies on makeCurrent having
// been called, as it reads the pad without a check.
void ManageMission::onClickLaunchMission() {
    const StartMission& pad = *currentMissionStart;
    reportScreen(fmt::format("Ingame - Mission {}", Config::nbMission));
    forgetEarlierResult();
    myWrite->hasFailedExplication = false;
    playerMove->Repair();
    myPlayer->place(pad.SpawnStart->position(), pad.SpawnStart->rotation());
    myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::briefing);
    ActiveAllMissions(false);

    // The steps are set before the template is instantiated, so its objects find the mission's
    // phase and not that of the briefing.
    Config::Step = Config::stepInGameButNotReady;
    Config::MissionStep = Config::mstepInGame;
    showControls(true);
    requestRefreshPulse();
    // A direct launch instantiates no template. The tutorial comes through here too, and does get
    // its own.
    if (!DirectLaunch) instantiate("mission/" + pad.templateName(), {.name = pad.templateName()});
    SetupMission(true);
    myMap->isActive = false;
    garageButton->setActive(false);
}

// Called with true when a mission starts and with false to take its settings back. The pad's
// hidden objects are then shown, whatever their state was before.
void ManageMission::SetupMission(bool apply) {
    const StartMission& pad = *currentMissionStart;
    for (const Ref<Object>& hidden : pad.HideObject_M) hidden->setActive(!apply);
    // Because apply is tested first, undoing does not read currentMISSION, which is null until a
    // mission has been chosen.
    secondButton->setActive(apply && Config::currentMISSION->HasSB);
    apply ? applyPadSettings(pad) : undoPadSettings();
}

// The old values must be saved before the pad's overwrite them. Each call needs an undo before the
// next one, or the first mission's values would be saved as the old ones.
void ManageMission::applyPadSettings(const StartMission& pad) {
    old_speed = myHeli->FORWARD_MAXSPEED;
    old_CamAngleY = myCam->AngleDefault;
    old_CamUpY = myCam->UpDefault;
    padSettingsApply_ = true;

    // Zero in a pad's speed or camera field keeps the present value, and the camera angle ignores
    // negative ones too. With a Speed_M of 0, a top speed of 60 stays 60. CanCrash has no such
    // neutral value and is always taken over.
    if (pad.Speed_M != 0) {
        myHeli->FORWARD_MAXSPEED = pad.Speed_M;
        myHeli->ChangeAllMaxspeed();
    }
    if (pad.CamAngleY > 0) myCam->SetAngle(pad.CamAngleY);
    if (pad.CamUpY != 0) myCam->UpDefault = pad.CamUpY;
    if (pad.CamRight != 0) myCam->RightDefault = pad.CamRight;
    myHeli->CanCrash = pad.CanCrash;
    if (pad.StartAir) myHeli->StartAir();
}

// It undoes what the mission's script did to the helicopter and the camera too, since a mission
// may end at any moment.
void ManageMission::undoPadSettings() {
    // The flag is cleared as it is read, so the saved values are restored once per mission. An
    // undo with nothing applied would otherwise write back values that no mission had saved.
    if (std::exchange(padSettingsApply_, false)) {
        myHeli->FORWARD_MAXSPEED = old_speed;
        myHeli->ChangeAllMaxspeed();
        myCam->SetAngle(old_CamAngleY);
        myCam->UpDefault = old_CamUpY;
    }
    // From here on the values are fixed defaults, not saved ones, and are set even if no pad
    // settings were applied.
    myHeli->CanCrash = true;
    myHeli->ForceDrag = 0;
    myCam->StopDecroche(false);
    myCam->setTarget2(false);
    myCam->RightDefault = 0;

    allControl->setActive(true);
    // The tutorial hides all three pads and may be left before it shows them again. Tilt mode
    // keeps the right one hidden.
    myGui->guiRightPad->object().setActive(Config::PadMode != padModeTilt);
    myGui->guiLeftPad->object().setActive(true);
    myGui->guiCenterPad->object().setActive(true);
}

// The step is set before anything else, and it makes a LostMission that comes later return without
// effect.
void ManageMission::WinMission() {
    if (!isMissionUnderWay()) return;
    Config::Step = Config::stepWinMission;
    Config::MissionStep = Config::mstepEnd;
    myWinGui->showWin(true);
    playerMove->Reset();
    showControls(false);
}

// Ignored once there is a result, and while a briefing is being loaded, so it may be called
// repeatedly. The other steps let a loss through, refuelling included.
void ManageMission::LostMission() {
    if (Config::Step == Config::stepFinFailed || Config::Step == Config::stepLoadingMission ||
        Config::Step == Config::stepWinMission) {
        return;
    }
    Config::Step = Config::stepFinFailed;
    showControls(false);
    playerMove->Reset();
    myLostGui->showLost(true);
}

// Works in two stages like PreLaunchMission, with the helicopter remembered both before and after
// the delay, but leaves Config::Step alone.
void ManageMission::PreLaunchGarage() {
    showControls(false);
    playOwnSound(*this);
    playerMove->Reset();
    callLater("LaunchLoadingGarage", screenDelay, [this] { LaunchLoadingGarage(); });
    rememberHelicopter();
}

void ManageMission::LaunchLoadingGarage() {
    rememberHelicopter();
    myHeli->StopSounds();
    myWrite->Clear();
    pause->onClick_Garage();
}

// The step changes at once and the message appears, while the screen follows 1.8 seconds later.
void ManageMission::LoadingRefuel() {
    Config::Step = Config::stepRefuel;
    myWrite->ecrireLimit(true, localised("need_gas"));
    callLater("LoadingFuelStart", refuelScreenDelay,
              [this] { myLoadingMissionGui->showLoadingMission(true, LoadingMissionGui::refuel); });
}

void ManageMission::onClickLoadingRefuelEnd() {
    myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::refuel);
    myWrite->Clear();
    // The same step that onClickLaunchMission sets, so play resumes the way a mission begins.
    Config::Step = Config::stepInGameButNotReady;
}

}  // namespace game
