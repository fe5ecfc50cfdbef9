/*
 * Holds the boat back for the wait, then measures its distance from the player every playing frame
 * until it arrives or gets away. BoatMove does the steering, and its isFinnish flag brings the
 * chase to its end. The largest distance is kept as the score, and smaller is better.
 */
#include "game/missions/escort/boat_chasing.h"

#include "engine/scene/clock.h"
#include "game/core/state/phase.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/escort/boat_move.h"
#include "game/missions/framework/rating.h"

namespace game {

void BoatChasing::onCreate() {
    partners = MissionPartners::find();
    partners.myWrite->hasFailedExplication = false;
    clearScore();
}

void BoatChasing::beforeFirstFrame() {
    constexpr float helpSeconds = 8;
    partners.showHelp("chase_boat", 0, helpSeconds);
    partners.showObjective("msg_follow_boat");
}

// The rules wait outside play, when the mission manager would refuse the win that they may bring.
void BoatChasing::onFrame() {
    if (isFinnished || isLose || !isPlaying()) return;
    waited ? measure() : countDown();
    // The loss is tested again because measure may have set it on this very frame, and a lost
    // chase must not also be won.
    if (boatMove->isFinnish && !isLose) end();
}

void BoatChasing::countDown() {
    waitGo -= frameTime();
    waited = waitGo <= 0;
    if (waited) boatMove->setEnabled(true);
}

void BoatChasing::measure() {
    distance = length(boat->position() - partners.player->position());
    isLose = distance > loseDistance;
    if (isLose) partners.lose(localised("outrun"));
    maxDistance = std::max(maxDistance, distance);
    Config::currentScore = maxDistance;
    showMeasure(distance);
}

void BoatChasing::end() {
    isFinnished = true;
    // A score of zero loses instead of earning the best rating.
    if (Config::currentScore == 0) return partners.lose(localised("outrun"));
    showMeasure(maxDistance);
    // Fractions are dropped in the player's favour: a maximum of 41.7 is rated as 41.
    partners.win(ratingForAtMost(std::trunc(maxDistance)));
}

}  // namespace game
