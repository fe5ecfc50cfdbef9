// The mission manager's ways out of a mission: closing, retrying, aborting and respawning.
#include <utility>

#include "game/core/flow/manage_mission.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/map/map_gui.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/loading_mission_gui.h"
#include "game/menus/dialogs/lost_gui.h"
#include "game/menus/dialogs/win_gui.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/world/quality/manage_quality.h"
#include "game/world/weather/fix_weather.h"

namespace game {
namespace {

// The camera swoops down from this far above a respawned helicopter.
constexpr float respawnCameraHeight = 30;

// A pad this far away or farther is never picked by distance, so with no nearer pad the first in
// the list is used.
constexpr float farthestRespawn = 10000;

}  // namespace

// Closing the win panel leaves the helicopter where it is, unless a pose was requested or it has
// crashed. The crash check comes last because SpawnCar then overrides the requested pose and
// repairs the helicopter.
void ManageMission::onClickWinEndMission() {
    fixico::fix();
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
    myWinGui->showWin(false);
    ClearMission();
    enterFreeFlight();
    applyRequestedPose();
    if (myHeli->IsCrashing) SpawnCar(currentMissionStart, false);
}

// Taking each value with exchange uses the request up, so the next closing does not repeat it.
// Zero position and noRotation mean that nothing was asked for, and the two are tested separately,
// so a request may set just one of them.
void ManageMission::applyRequestedPose() {
    const Vec3 position = std::exchange(Config::ForcePositionCopter, Vec3(0));
    const Quat rotation = std::exchange(Config::ForceRotationCopter, noRotation);
    if (position != Vec3(0)) myPlayer->setPosition(position);
    if (rotation != noRotation) myPlayer->setRotation(rotation);
}

// Passing true keeps the present pose, so aborting the new briefing puts the helicopter back where
// the mission was won.
void ManageMission::onClickRetryMission() {
    prepareToLeaveScreen();
    myWinGui->showWin(false);
    RetryMission(true);
}

// This panel can also close in free flight, where there is no mission to restart and the
// helicopter goes to the nearest pad.
void ManageMission::onClickLostEndRetry() {
    prepareToLeaveScreen();
    myLostGui->showLost(false);
    isInFreeFlight() ? SpawnCar(nullptr, false) : RetryMission(false);
}

void ManageMission::onClickLostEndAbort() {
    prepareToLeaveScreen();
    myLostGui->showLost(false);
    onClickAbortMission();
}

void ManageMission::onClickRetryMissionDuringMission() {
    prepareToLeaveScreen();
    playerMove->Reset();
    RetryMission(false);
}

// The lock keeps the finger that pressed the button from landing on a stick.
void ManageMission::prepareToLeaveScreen() {
    fixico::fix();
    myHeli->setCan();
}

// The phase decides what aborting means. During a briefing, pending calls are dropped and the
// helicopter returns to its remembered pose, or to the pad's respawn point if it has crashed. In
// free flight it moves to the nearest pad, and in other phases the mission is cleared away.
void ManageMission::onClickAbortMission() {
    if (Config::Step == Config::stepLoadingMission) {
        cancelCalls();
        SpawnCar(currentMissionStart, !myHeli->IsCrashing);
        myLoadingMissionGui->showLoadingMission(false, LoadingMissionGui::briefing);
    } else if (isInFreeFlight()) {
        SpawnCar(nullptr, false);
    } else {
        HomeClickClear();
    }
}

// Without a pad there is no mission to clear, and ClearMission would dereference an empty
// reference.
void ManageMission::HomeClickClear() {
    if (!currentMissionStart) return;
    SpawnCar(currentMissionStart, false);
    ClearMission();
}

// The pad stays current throughout, since ClearMission does not reset it. The phase goes back to
// loading, and the pose noted here is the one that an abort restores through SpawnCar.
void ManageMission::RetryMission(bool setLastPos) {
    ClearMission();
    Config::MissionStep = Config::mstepLoading;
    Config::Step = Config::stepLoadingMission;
    setLastPos ? rememberHelicopter() : rememberRespawnPoint();
    openBriefing();
    showControls(false);
    requestRefreshPulse();
}

// Needs currentMissionStart to be set. It leaves Config::Step alone, so each caller sets the phase
// itself. The running instance is found by name, such as "M7-prefab" for ID 7, and the rest is
// still done if there is none.
void ManageMission::ClearMission() {
    reportScreen("Ingame - FreeFlight");
    if (const Ref<Object> mission = findObject(currentMissionStart->templateName())) {
        // Switched off at once, or it would go on playing to the end of the frame.
        mission->setActive(false);
        mission->destroy();
    }
    SetupMission(false);
    myMap->isActive = true;
    garageButton->setActive(true);
}

void ManageMission::rememberHelicopter() {
    lastPos = myPlayer->position();
    lastRot = myPlayer->rotation();
    lastPosIsInTheAir_ = !myHeli->IsOnGround;
}

void ManageMission::rememberRespawnPoint() {
    lastPos = currentMissionStart->ReSpawn->position();
    lastRot = currentMissionStart->ReSpawn->rotation();
    lastPosIsInTheAir_ = false;
}

// The remembered pose comes first, then the given pad, then the nearest one, which is measured
// before the helicopter moves. StartAir comes last, after Reset and Repair, and only for a
// remembered pose that was off the ground.
void ManageMission::SpawnCar(Ref<StartMission> pad, bool spawnLastPos) {
    const Pose place =
        spawnLastPos ? Pose{lastPos, lastRot} : (pad ? pad : nearestPad())->ReSpawn->pose();
    myPlayer->place(place.position, place.rotation);
    myCam->currentHeight = place.position.y + respawnCameraHeight;
    myWrite->hasFailedExplication = false;
    enterFreeFlight();
    playerMove->Reset();
    playerMove->Repair();
    if (spawnLastPos && lastPosIsInTheAir_) myHeli->StartAir();
}

// Needs at least one pad in allMission. On a tie the earlier pad stays: distances of 400, 250 and
// 250 give the second.
Ref<StartMission> ManageMission::nearestPad() const {
    Ref<StartMission> nearest = allMission.front();
    float least = farthestRespawn;
    for (const Ref<StartMission>& pad : allMission) {
        const float away = OrrinUtils::DistanceFast(myPlayer->position(), pad->ReSpawn->position());
        if (away < least) {
            least = away;
            nearest = pad;
        }
    }
    return nearest;
}

void ManageMission::enterFreeFlight() {
    myWrite->Clear();
    Config::Step = Config::stepInGameButNotReady;
    Config::MissionStep = Config::mstepNone;
    ActiveAllMissions(true);
    showControls(true);
    requestRefreshPulse();
}

}  // namespace game
