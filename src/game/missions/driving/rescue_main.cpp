/*
 * Races the player's car to the beacon against the countdown. Each frame takes time off the clock
 * first, then measures the distance and tests for arrival, so a frame on which time runs out is
 * lost even at the beacon. The time left decides the rating.
 */
#include "game/missions/driving/rescue_main.h"

#include "game/ai/player_car/car_physics.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/number_text.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float arrivalDistance = 30, arrivalSpeed = 10;
constexpr float metresPerShownUnit = 1.8f;

}  // namespace

void RescueMain::beforeFirstFrame() {
    partners_ = MissionPartners::find();
    myPlayer = findOn<CarPhysics>("Player");
    Config::currentScore = 0;
    countdown.start();
    const bool ofCars = Config::currentMISSION->opt2 == 1;
    partners_.myWrite->ecrireTopLeft(ofCars ? "Go to the car accident location\nGo fast !!" : Msg1,
                                     Write::inWhite, true);
}

void RescueMain::onFrame() {
    if (!isInGame() || isFinnished) return;
    if (countdown.runsOut()) {
        isFinnished = true;
        return partners_.lose("It is too late...");
    }
    // Height is left out, so a beacon above or below the road can still be reached.
    const float away = length(flat(Beacon->position() - myPlayer->object().position()));
    // Only the display is scaled: 90 metres show as 50, while the arrival test uses the real
    // distance.
    Config::currentScore = static_cast<float>(roundToInt(away / metresPerShownUnit));
    if (away < arrivalDistance && myPlayer->Speed < arrivalSpeed) arrive();
}

void RescueMain::arrive() {
    isFinnished = true;
    // The same value in tenths is shown and rated, so the two agree.
    const float left = toTenths(countdown.mytime);
    Config::winScore = plainText(left);
    partners_.win(ratingForTimeLeft(left));
}

}  // namespace game
