/*
 * Leads the player through the rescue in steps: enter the slow zone by the cow, reach the
 * checkpoint, then carry the cow back. The cow is two objects, one standing and one slung under
 * the helicopter, and showSlung swaps them. The delivery ends in landCow when the cow meets the
 * CowEnter trigger, or in OneMoreTrash, which leaves the player to land on the pad.
 */
#include "game/missions/cow/flying_cow_mission.h"

#include "engine/audio/sound_source.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/config.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"
#include "game/missions/rescue/rescue_heli.h"

namespace game {
namespace {

constexpr float openingSeconds = 13, hintSeconds = 6, hintDelay = 0.25f;

}  // namespace

void FlyingCowMission::beforeFirstFrame() {
    slowFlight_.watch(*partners.myHeli);
    clearScore();
    Config::currentScore3 = 0;
    partners.myWrite->ecrireTopLeft("Go to the Cow", Write::inWhite, true);
    partners.myWrite->InstructionMsg("Help the villagers rescue the lost cow", openingSeconds,
                                     0.5f);
    intro.begin(partners, shotOf(*Cow, introSeconds), nullptr);
}

void FlyingCowMission::EnterSlowMode(int id) {
    if (isFinnished) return;
    // Any zone but the pick-up one is taken as the place to put the cow down, and just gives a
    // hint.
    if (id != pickUpZone) {
        showHint("Good work, now put the cow in the designated place");
        return slowModeDrop->setActive(false);
    }
    slowFlight_.enter();
    Step = RescueHeli::stepSlowMode;
    partners.myWrite->InstructionMsg("Great, now go to the checkpoint", hintSeconds, hintDelay);
    slowModeGrab->setActive(false);
}

void FlyingCowMission::EnterLadderCheck() {
    // The checkpoint counts only after the slow zone, so flying through it early does nothing.
    if (isFinnished || Step != RescueHeli::stepSlowMode) return;
    cowRope->setActive(false);
    showSlung(true);
    Step = RescueHeli::stepManClimbLadder;
    holdAtHoverPoint(partners, *CheckLadder);
    Beacon->setPosition(Beacon2pos->position());
    // Runs in the same call, so the hold is released at once and the climbing step doesn't last a
    // frame.
    SafeInCopter();
}

void FlyingCowMission::SafeInCopter() {
    // As a child of cowPos the slung cow moves with it.
    cowNm->setParent(cowPos.get());
    cowNm->place(cowPos->position(), cowPos->rotation());
    Step = RescueHeli::stepGoBack;
    releaseFromHoverPoint(partners, Beacon2pos->position());
    slowFlight_.leave();
    partners.myWrite->InstructionMsg("Go back to the base", hintSeconds, hintDelay);
    partners.myWrite->ecrireTopLeft("Go back to the base", Write::inWhite, true);
    cowSFX->play();
}

void FlyingCowMission::showSlung(bool slung) const {
    for (const Ref<Object>& part : {cowNm, rope, aimant}) part->setActive(slung);
    Cow->setActive(!slung);
}

void FlyingCowMission::unhookCow() const {
    // The test makes a second call harmless: once unhooked, the cow has another parent and stays
    // there.
    if (cowNm->parent() == cowPos.get()) cowNm->setParent(cowPos->parent());
}

void FlyingCowMission::landCow() {
    // The standing cow takes the slung one's place on the map and its heading, but not its tilt,
    // and its height is yPosEnd.
    Cow->place(atHeight(onMap(cowNm->position()), yPosEnd), fromHeading(cowNm->heading()));
    showSlung(false);
    // The sound is moved first, so that it plays from where the cow now stands.
    cowSFX->object().setPosition(Cow->position());
    cowSFX->play();
    unhookCow();
    MissionOK();
}

void FlyingCowMission::OneMoreTrash() {
    if (isFinnished) return;
    myAimant->DettachObj();
    audioOk->play();
    unhookCow();
    ++Config::currentScore2;
    missionPREOK();
}

void FlyingCowMission::missionPREOK() {
    LiftingMission::missionPREOK();
    partners.myWrite->ecrireTopLeft("Good Job ! Land on the pad", Write::inGreen, true);
    partners.myWrite->changeBeacon(partners.myWarn->object());
}

void FlyingCowMission::MissionOK() {
    rateByCount();
    partners.manageMission->WinMission();
}

void CowEnter::onTriggerBegin(Collider& other) {
    if (other.object().tag != "cow") return;
    mission->landCow();
    // The trigger goes after one delivery, so the mission can't be won twice through it.
    object().destroy();
}

}  // namespace game
