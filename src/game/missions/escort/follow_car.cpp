/*
 * Compares the followed car with the player each frame, scoring until the car is outrun or
 * arrives. FinishEscort stops the car and calls Complete, which ends the measuring at once and
 * rates it 0.8 seconds later, before sending the player to the end pad.
 */
#include "game/missions/escort/follow_car.h"

#include <utility>

#include "game/ai/driving/car_ai_control_vanto.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float helpSeconds = 8;
constexpr float ratingDelay = 0.8f;

}  // namespace

void FollowCar::beforeFirstFrame() {
    begin();
    aimainCar = aiCar->get<CarAIControlVanto>();
    partners.showHelp("chase_car", 0, helpSeconds);
    partners.showObjective("msg_follow_car");
}

void FollowCar::onFrame() {
    if (isFinnish || delay.holdsBack() || !isInGame()) return;
    measure(*aiCar);
    if (!isOutrun()) return score();
    // The car is stopped before the loss is declared.
    aimainCar->driving = false;
    loseOutrun();
}

void FollowCar::Complete() {
    // The trigger accepts any collider and may fire repeatedly, but the rating is scheduled once.
    if (std::exchange(isFinnish, true)) return;
    stopCheck->setActive(false);
    callLater("missionOK", ratingDelay, [this] { missionOK(); });
}

// The end pad waits, disarmed, for the rating: a landing before it would win with none.
void FollowCar::missionOK() {
    if (!isPlaying()) return;
    rate();
    partners.sendToEndPad(Write::inWhite);
}

void FinishEscort::onTriggerBegin(Collider&) {
    aicar->driving = false;
    mission->Complete();
}

}  // namespace game
