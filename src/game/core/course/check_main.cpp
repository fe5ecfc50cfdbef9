/*
 * Passes the active state from ring to ring along the nextCheck links, and leaves the player to
 * land after a ring that has none. A ring reports the player's passage to validCheckPoint, which
 * aims the beacon at the next ring or ends the course. The timed course is rated as soon as its
 * last ring is passed; the tutorial's leaves that to MissionOK.
 */
#include "game/core/course/check_main.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/core/course/course_triggers.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/phase.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

constexpr float helpSeconds = 8;

}  // namespace

void CheckMain::onCreate() {
    partners_ = MissionPartners::find();
    currentCheck = firstCheck;
    clearScore();
}

void CheckMain::beforeFirstFrame() {
    aimAt(*firstCheck);
    isCheckpointMainMission = currentMissionType() != Config::typeTutorial;
    if (isCheckpointMainMission) partners_.showHelp("rings", 0, helpSeconds);
    partners_.showObjective("msg_checkpoints");
}

void CheckMain::onFrame() {
    // The clock stands still outside the game phase and after the last ring, so the landing costs
    // no time.
    if (!isCheckpointMainMission || !isInGame() || isFinnished) return;
    mytime += frameTime();
    showMeasure(mytime);
}

void CheckMain::TouchCone() {
    ++Config::currentScore;
    // Further touches raise the score, but finishCourse hands on only this flag.
    isTouchCone = true;
}

void CheckMain::getStar() {
    audioStar->play();
    ++Config::currentScore;
}

void CheckMain::validCheckPoint() {
    if (!isInGame()) return;
    passFirstCheck = true;
    // This must come before aimAt, which replaces currentCheck; afterwards the new ring would be
    // the one to disappear.
    currentCheck->stopClignote(true);
    playOwnSound(*this);
    currentCheck->nextCheck ? aimAt(*currentCheck->nextCheck) : finishCourse();
}

void CheckMain::aimAt(CheckWarn& ring) {
    currentCheck = ring;
    ring.startClignote();
    partners_.myWrite->changeBeacon(ring.object());
}

void CheckMain::finishCourse() {
    isFinnished = true;
    partners_.myWarn->setWarning(true);
    partners_.myWrite->ecrireTopLeft(localised("msg_land_pad"), Write::inGreen, false);
    if (!isCheckpointMainMission) return;
    rateCleanRun(mytime, !isTouchCone);
    requestPlaceAfterWin(ForcePosHeli);
}

void CheckMain::MissionOK() {
    isFinnished = true;
    rateByCount();
}

}  // namespace game
