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

// Sets the rating and the score text from the count in Config::currentScore.
void rateByCount();

// "0" and no count, as a mission begins.
void clearScore();

// A running time or distance, for the score panel.
void showMeasure(float value);

}  // namespace game
