/*
 * Keeps the list of cars that the player has hit, and shows its size as the score. A landing rates
 * that score, fewest being best, while a fall through FallBridge loses; isFinish lets only the
 * first of these two outcomes through.
 */
#include "game/missions/driving/dodge_main.h"

#include <utility>

#include "game/ai/mission_cars/ai_main.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void DodgeMain::beforeFirstFrame() {
    partners_ = MissionPartners::find();
    Config::currentScore = 0;
    partners_.myWrite->ecrireTopLeft(Msg1, Write::inWhite, true);
}

void DodgeMain::onFrame() {
    if (isInGame()) Config::currentScore = static_cast<float>(aicars.size());
}

void DodgeMain::CollisionAi(AIMain& car) {
    // A car already in the list is ignored, so ramming the same one three times still adds 1, with
    // one balloon and one sound.
    if (!isInGame() || std::ranges::count(aicars, Ref(car)) > 0) return;
    aicars.push_back(car);
    instantiate(balloonExplode,
                {car.object().position() + 2.0f * worldUp, car.object().rotation()});
    playOwnSound(*this);
}

void DodgeMain::MissionFailed() {
    if (!std::exchange(isFinish, true)) partners_.lose("Don't fall from the bridge !");
}

void DodgeMain::MissionOK() {
    if (!std::exchange(isFinish, true)) rateByFewest();
}

void FallBridge::onTriggerBegin(Collider& other) {
    if (isPlayer(other) && isInGame()) myCheckmain->MissionFailed();
}

}  // namespace game
