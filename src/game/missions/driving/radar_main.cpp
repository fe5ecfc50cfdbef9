/*
 * Opens on the speed camera, then measures how long the player's car has pressed against the
 * speeder. The opening is a set of delayed calls, with onFrame holding the view meanwhile.
 * RadarCollide feeds currentlyCollide, which fills the gauge in currentScore2 and wins when it is
 * full; stars are counted apart, in currentScore.
 */
#include "game/missions/driving/radar_main.h"

#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/equipment/gyro_manage.h"
#include "game/interface/texts/write.h"
#include "game/missions/driving/radar_flash.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

constexpr float openingSeconds = 2.4f;
constexpr Vec3 towardSpeedCamera{0, 80, 0};

}  // namespace

void RadarMain::onCreate() {
    partners_ = MissionPartners::find();
    waitBeforeStart = openingSeconds;
    const ManageMission& manager = *partners_.manageMission;
    const float number = Config::currentMISSION->opt1;
    // Any number other than 1 or 2 selects the third camera.
    myRadar = (number == 1   ? manager.Radar1
               : number == 2 ? manager.Radar2
                             : manager.Radar3)
                  ->get<RadarFlash>();
}

void RadarMain::beforeFirstFrame() {
    clearScore();
    partners_.myWrite->ecrireTopLeft("Chase and collide the car\nto arrest it", Write::inWhite,
                                     true);
    partners_.myCameraMove->setRotate(towardSpeedCamera);
    scheduleOpening();
}

void RadarMain::scheduleOpening() {
    // With waitCoef at 1 the flash comes at 2 seconds, the view returns at 2.5 and the gyro starts
    // at 3.
    const float flash = 2 * waitCoef;
    callLater("FlashRadar", flash, [this] { myRadar->activeFlash(); });
    callLater("RetourCam", flash + 0.5f, [this] { partners_.myCameraMove->setResetView(true); });
    callLater("ActiveGyro", flash + 1, [] { findOn<GyroManage>("Player")->SetForceGyro(true); });
}

void RadarMain::onFrame() {
    if (waitBeforeStart < 0) return;
    waitBeforeStart -= frameTime();
    // This is repeated each frame for 2.4 seconds, so a request to reset the view takes hold only
    // after that.
    partners_.myCameraMove->setResetView(false);
}

// Contacts are reported once a step.
void RadarMain::currentlyCollide() {
    if (isFinnished) return;
    // Contact time adds up over separate hits, and is not reset when the cars part.
    timeArrest += stepTime;
    // Rounding up fills the gauge slightly early: with 5 seconds needed, 2.5 give 50, and 4.96
    // give 99.2, which becomes 100.
    Config::currentScore2 = std::ceil(timeArrest / TimeToArrest * 100);
    if (Config::currentScore2 < 100) return;
    isFinnished = true;
    myAICar->ForceFinnish();
    rateByCount();
    partners_.manageMission->WinMission();
}

void RadarMain::getStar() {
    playOwnSound(*this);
    ++Config::currentScore;
}

void RadarMain::MissionFailed() {
    isFinnished = true;
    partners_.lose("Criminal got away!");
}

void RadarCollide::onContactStay(const Contact& contact) {
    if (isPlayer(contact.other) && isPlaying()) myMission->currentlyCollide();
}

}  // namespace game
