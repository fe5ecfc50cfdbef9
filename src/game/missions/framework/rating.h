// The rules that turn a mission's score into one to three stars, against the thresholds of the
// current catalogue entry.
#pragma once

namespace game {

// For counts of good things.
int ratingForAtLeast(float score);

// For distances, and counts of bad things.
int ratingForAtMost(float score);

// Only whole seconds count.
int ratingForTime(float seconds);

// The threshold itself is not enough.
int ratingForTimeLeft(float seconds);

// These set the rating and the score text, the first two from the count in Config::currentScore.
void rateByCount();
void rateByFewest();

// Within the two-star time, to the nearest tenth, a run earns three stars if it was faultless.
void rateCleanRun(float seconds, bool faultless);

float toTenths(float seconds);

// "0" and no count, as a mission begins.
void clearScore();

// A running time or distance, for the score panel.
void showMeasure(float value);

}  // namespace game
