/*
 * Runs the countdown and counts the boars that report a hit through TouchObject, for the rating on
 * landing.
 */
#include "game/missions/driving/sanglier_main.h"

#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/interface/texts/write.h"

namespace game {

void SanglierMain::beforeFirstFrame() {
    partners_ = MissionPartners::find();
    Config::currentScore = 0;
    countdown.start();
    partners_.myWrite->ecrireTopLeft(Msg1, Write::inWhite, true);
}

void SanglierMain::onFrame() {
    // The clock is asked only during play, so it stands still at other times.
    if (isInGame() && countdown.runsOut()) partners_.lose("Time is up...");
}

void SanglierMain::TouchObject() {
    if (!isInGame()) return;
    ++Config::currentScore;
    playOwnSound(*this);
}

}  // namespace game
