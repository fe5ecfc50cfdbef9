/*
 * Compares a score with the star3 and star2 thresholds of Config::currentMISSION, which must be
 * set, and stores ratings and score texts in Config for the panels.
 */
#include "game/missions/framework/rating.h"

#include "game/core/state/config.h"
#include "game/core/utilities/number_text.h"

namespace game {
namespace {

int ratingBy(float score, auto meets) {
    // The stricter threshold goes first. For at most 5 and 8, a score of 6 misses three stars and
    // earns two; nothing earns less than one.
    if (meets(score, Config::currentMISSION->star3)) return 3;
    return meets(score, Config::currentMISSION->star2) ? 2 : 1;
}

}  // namespace

int ratingForAtLeast(float score) {
    return ratingBy(score, std::greater_equal());
}

int ratingForAtMost(float score) {
    return ratingBy(score, std::less_equal());
}

int ratingForTime(float seconds) {
    // With a threshold of 60, a time of 60.9 still meets it.
    return ratingForAtMost(std::trunc(seconds));
}

int ratingForTimeLeft(float seconds) {
    return ratingBy(seconds, std::greater());
}

void rateByCount() {
    Config::winNbStar = ratingForAtLeast(Config::currentScore);
    Config::winScore = plainText(Config::currentScore);
}

void rateByFewest() {
    Config::winNbStar = ratingForAtMost(Config::currentScore);
    Config::winScore = plainText(Config::currentScore);
}

void rateCleanRun(float seconds, bool faultless) {
    const bool inTime = toTenths(seconds) <= Config::currentMISSION->star2;
    // The truth values add as 0 or 1: late gives 1, in time with a fault 2, in time without one 3.
    Config::winNbStar = 1 + inTime + (inTime && faultless);
    showMeasure(toTenths(seconds));
}

float toTenths(float seconds) {
    return static_cast<float>(roundToInt(seconds * 10)) / 10;
}

void clearScore() {
    Config::winScore = "0";
    Config::currentScore = 0;
    Config::currentScore2 = 0;
}

void showMeasure(float value) {
    Config::winScore = fixedText(value, 1);
}

}  // namespace game
