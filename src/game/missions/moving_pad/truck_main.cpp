/*
 * Runs a landing on a moving vehicle. Each step puts this object on the vehicle's pad, while the
 * frame checks for arrival, notes which way the helicopter faces and runs the clock. The trigger
 * governs slow flight, and the solid contact leads to land(), which rates the flight and wins
 * after a delay. isFinnished, set by either ending, shuts off the rest.
 */
#include "game/missions/moving_pad/truck_main.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/number_text.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"
#include "game/missions/escort/boat_move.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

enum HelpLine { opening, slowZone, arrived };

// In seconds.
constexpr float introSeconds = 12, soundDelay = 2, winDelay = 2;

constexpr float backwardsAngle = 100;

}  // namespace

const Object& TruckMain::vehicle() const {
    return isBoat ? myBoat->object() : myCar->object();
}

void TruckMain::beforeFirstFrame() {
    slowFlight_.watch(*partners_.myHeli);
    clearScore();
    partners_.showObjective(isBoat ? "msg_land_boat" : "msg_land_truck");
    partners_.showHelp(isBoat ? "land_boat" : "land_truck", opening);
    intro.begin(partners_,
                {.from = CameraFirstPos->position(),
                 .lookingAt = myTruckPad->position() - 2.0f * myTruckPad->up(),
                 .velocity = -CameraFirstPos->right(),
                 .seconds = introSeconds},
                nullptr);
    object().get<SoundSource>()->playAfter(soundDelay);
}

// In the step, so that it has a steady velocity with which to carry the helicopter.
void TruckMain::onStep() {
    object().place(myTruckPad->position(), myTruckPad->rotation());
}

void TruckMain::onFrame() {
    if (isFinnished) return;
    intro.advance();
    if (isBoat ? myBoat->isFinnish : myCar->isFinnish) {
        isFinnished = true;
        return partners_.lose(helpLine("land_truck", arrived));
    }
    // Rewritten until the mission is finished, so the rating uses the facing of the last frame
    // before landing. Headings of 170 and 10 differ by 160, over 100, and count as backwards.
    const float turn = angleDifference(partners_.player->heading(), vehicle().heading());
    Config::currentScore2 = std::abs(turn) > backwardsAngle ? 1 : 0;
    if (!isInGame()) return;
    mytime += frameTime();
    showMeasure(mytime);
}

void TruckMain::onTriggerBegin(Collider& other) {
    if (!isPlayer(other)) return;
    ++nbCol;
    EnterSlowMode();
}

void TruckMain::onTriggerEnd(Collider& other) {
    // The slow zone is left only when the last collider is out: with two inside, the first exit
    // brings nbCol to 1 and returns.
    if (!isPlayer(other) || --nbCol > 0) return;
    nbCol = 0;
    ExitSlowMode();
}

void TruckMain::EnterSlowMode() {
    if (isFinnished || !slowFlight_.enter()) return;
    partners_.myHeli->ChangeBackwardMaxspeed();
    partners_.myHeli->ForceStopEngine = true;
    partners_.showHelp("land_truck", slowZone, 5, 0.3f);
}

void TruckMain::ExitSlowMode() {
    if (!isFinnished) slowFlight_.leave();
}

void TruckMain::onContactStay(const Contact& contact) {
    // Touching the pad is not enough. The test runs for as long as contact lasts, because
    // IsOnGround may turn true after the first touch.
    if (isPlayer(contact.other) && partners_.myHeli->IsOnGround && !isFinnished && isPlaying())
        land();
}

void TruckMain::land() {
    if (FixLevel11) instantiate(FixLevel11);
    // Set before the vehicle is made to finish, or onFrame() could take its isFinnish for an
    // arrival and lose.
    isFinnished = true;
    partners_.myHeli->SetForceReset();
    partners_.myGui->AllControls->setActive(false);
    isBoat ? myBoat->ForceFinnish() : myCar->ForceFinnish();
    rate();
    requestPlaceAfterWin(ForcePositionCopter);
    callLater("fin", winDelay, [this] { partners_.manageMission->WinMission(); });
}

void TruckMain::rate() const {
    const float time = toTenths(mytime);
    // star2 is a time limit here, and the rounded time is compared: 20.04 passes a limit of 20,
    // matching the score shown.
    const int ifForwards = time <= Config::currentMISSION->star2 ? 2 : 1;
    Config::winNbStar = Config::currentScore2 != 0 ? 3 : ifForwards;
    Config::winScore = plainText(time);
}

}  // namespace game
