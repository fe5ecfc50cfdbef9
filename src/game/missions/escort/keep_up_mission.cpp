/*
 * Turns the gap between leader and player into a running distance, a maximum and finally a rating;
 * begin() must come first, because the rest goes through partners.
 */
#include "game/missions/escort/keep_up_mission.h"

#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

constexpr float leniency = 1.5f;
constexpr float noDistanceYet = -1;

}  // namespace

void KeepUpMission::begin() {
    partners = MissionPartners::find();
    clearScore();
    // Set after clearScore(), which would put 0 here.
    Config::currentScore = noDistanceYet;
}

void KeepUpMission::measure(const Object& leader) {
    // Rounded down before the division: with the default limit of 2, 3.9 gives 2 and passes, while
    // 4 gives 2.67 and is outrun.
    distance = std::floor(length(flat(leader.position() - partners.player->position()))) / leniency;
}

void KeepUpMission::loseOutrun() const {
    partners.lose(localised("msg_outrun"));
}

void KeepUpMission::score() {
    maxDistance = std::max(maxDistance, distance);
    Config::currentScore = maxDistance;
    showMeasure(distance);
}

void KeepUpMission::rate() const {
    Config::winNbStar = ratingForAtMost(maxDistance);
    showMeasure(maxDistance);
    partners.myWrite->changeTextFin();
}

}  // namespace game
