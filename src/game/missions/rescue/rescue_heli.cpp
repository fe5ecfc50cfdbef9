/*
 * Leads the rescue through its steps: intro, flight to the beacon, slow zone, climb and way back.
 * Each event handler that advances the mission first checks the step with isAt(), so a trigger
 * touched early or twice changes nothing. The climb is shared with StrandedPerson: this mission
 * holds the helicopter and sends the person off, and they call SafeInCopter() when they reach the
 * top.
 */
#include "game/missions/rescue/rescue_heli.h"

#include <utility>

#include "engine/ui/widgets/screen_picture.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/equipment/ladder.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"
#include "game/missions/rescue/hover_point.h"
#include "game/missions/rescue/man_brain.h"

namespace game {
namespace {

constexpr float introSeconds = 10;

// What the camera looks at during the climb, from the helicopter.
constexpr Vec3 climbFocus{0, -4, 8};

}  // namespace

void RescueHeli::onCreate() {
    GearMission::onCreate();
    partners.playerMove->myRescueHeli = *this;
}

void RescueHeli::beforeFirstFrame() {
    clearScore();
    slowFlight_.watch(*partners.myHeli);
    partners.myGui->RefreshSecondBTTexture(false);
    Star2->setActive(false);
    // The hover point stays off until EnterSlowMode(), so it cannot be used before the slow zone.
    CheckLadder->setActive(false);
    // Must come before the loop, which builds the key of the help lines from it, such as
    // "rescue_woman".
    if (Config::currentMISSION->opt1 == 1) manwoman = "woman";

    int line = 0;
    for (std::string* text : {&m1, &m2, &m3, &m4}) *text = helpLine("rescue_" + manwoman, line++);
    intro.begin(partners, openingShot(), nullptr);
    partners.myWrite->InstructionMsg(m1, Write::untilEnded, 1);
    partners.myGui->guiBreak->object().setActive(false);
}

IntroFlyBy::Shot RescueHeli::openingShot() const {
    IntroFlyBy::Shot shot = shotOf(myMan->object(), introSeconds);
    if (moveFirstCamera) return shot;
    shot.lookingAt = myMan->object().position();
    shot.velocity = -CameraFirstPos->forward();
    return shot;
}

void RescueHeli::onFrame() {
    // The step is tested first, so the intro advances only while it is the current step.
    if (isAt(stepIntro) && intro.advance()) {
        Step = stepGoBeacon;
        Beacon->setPosition(Beacon1pos->position());
        partners.showObjective("msg_help_" + manwoman);
    }
    if (isAt(stepManClimbLadder)) holdForClimb();
}

void RescueHeli::holdForClimb() {
    partners.myHeli->SetForceReset();
    // The flag is cleared only when the ladder is ready; until then the order stays pending, and
    // afterwards it is not given again.
    if (myLadder->isLadderReady && std::exchange(once, false)) myMan->GoLadder();
}

// The button is lit while the ladder is let down, as the bucket's is while it pours.
void RescueHeli::SecondBT() {
    SecondBTOn ? myLadder->RetractRope() : myLadder->ExtandRope();
    SecondBTOn = !SecondBTOn;
    partners.myGui->RefreshSecondBTTexture(SecondBTOn);
}

void RescueHeli::EnterSlowMode() {
    if (!isAt(stepGoBeacon)) return;
    Step = stepSlowMode;
    slowFlight_.enter();
    showHint(m2, 7);
    partners.myGui->guiBreak->object().setActive(true);
    Beacon->setActive(false);
    CheckLadder->setActive(true);
}

void RescueHeli::EnterLadderCheck() {
    if (!isAt(stepSlowMode) || !isPlaying()) return;
    Step = stepManClimbLadder;
    once = true;
    myLadder->ExtandRope();
    holdAtHoverPoint(partners, *CheckLadder);
    // The focus is taken from the helicopter's pose, so this has to follow holdAtHoverPoint(),
    // which moves it.
    partners.myCameraMove->DecrocheAndGo(CameraClimbLadder->position(),
                                         partners.player->pose().toWorld(climbFocus), Vec3(0));
}

void RescueHeli::SafeInCopter() {
    if (!isAt(stepManClimbLadder) || !isPlaying()) return;
    Step = stepGoBack;
    // The helicopter is turned toward Beacon2bpos, while the beacon itself goes to Beacon2pos.
    releaseFromHoverPoint(partners, Beacon2bpos->position());
    slowFlight_.leave();
    myLadder->RetractRope();
    partners.myWarn->setWarning(true);

    Beacon->setPosition(Beacon2pos->position());
    Beacon->setActive(true);
    partners.myWrite->InstructionMsg(m3, 5, 1);
    partners.myWrite->ecrireTopLeft(m3, Write::inWhite, true);
    Star2->setActive(true);
}

void RescueHeli::DeathMan() {
    // From here isAt() is false for every step, so no later trigger can move the mission on.
    isFinnished = true;
    partners.lose(m4);
}

void RescueHeli::MissionOK() {
    isFinnished = true;
    myMan->OutCopter();
    GearMission::MissionOK();
}

}  // namespace game
