/*
 * Detaches the camera for a timed flight and gives it back at the end. begin() stores the partners
 * and hides the controls and beacon; advance() then counts the time and calls end() once, which
 * reverses both.
 */
#include "game/missions/framework/intro_fly_by.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/interface/manage_gui.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float shortestFlyBy = 2;

}  // namespace

void IntroFlyBy::begin(const MissionPartners& partners, const Shot& shot, Ref<Object> myBeacon) {
    partners_ = partners;
    beacon_ = myBeacon;
    seconds_ = shot.seconds;
    partners_.myCameraMove->DecrocheAndGo(shot.from, shot.lookingAt, shot.velocity);
    showFlyingAids(false);
}

// A click on the pause or loss panel is not meant for it, and must not bring the controls back.
bool IntroFlyBy::advance() {
    // Time stands still while the game is not playing, so a pause does not use up the flight.
    if (!StepIntro || !isPlaying()) return false;
    count += frameTime();
    const bool skipped = count > shortestFlyBy && input().pointer().pressed;
    if (skipped || count > seconds_) end();
    // StepIntro was true on entry, so this is true just in the frame where end() has run.
    return !StepIntro;
}

void IntroFlyBy::end() {
    StepIntro = false;
    partners_.myWrite->InstructionEnd();
    partners_.myCameraMove->StopDecroche(true);
    showFlyingAids(true);
}

void IntroFlyBy::showFlyingAids(bool shown) const {
    partners_.myGui->AllControls->setActive(shown);
    if (beacon_) beacon_->setActive(shown);
}

}  // namespace game
