/*
 * Counts delivered loads and sends the player to the end pad once the last is in.
 */
#include "game/missions/lifting/lifting_mission.h"

#include "engine/audio/sound_source.h"
#include "game/core/state/phase.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/interface/texts/write.h"

namespace game {

void LiftingMission::onCreate() {
    GearMission::onCreate();
    if (const Ref<Object> loads = object().findChild("AllMagnet"))
        allChildren = loads->findAllBelow<CanMagnet>();
}

void LiftingMission::onFrame() {
    startPlayAtOnce();
    if (hasFailed()) return cancelCalls();
    intro.advance();
}

void LiftingMission::SecondBT() {
    myAimant->DettachObj();
}

void LiftingMission::OneMoreTrash() {
    if (isFinnished) return;
    // The magnet lets go first, so the load stays behind when the helicopter flies on.
    myAimant->DettachObj();
    audioOk->play();
    // With four loads, the fourth raises the count to 4 and finishes the lifting.
    if (++Config::currentScore2 >= static_cast<float>(allChildren.size())) missionPREOK();
}

void LiftingMission::missionPREOK() {
    // From here OneMoreTrash() ignores further loads.
    isFinnished = true;
    cancelCalls();
    partners.sendToEndPad(Write::inGreen);
}

}  // namespace game
