// What the player has earned, as it is stored: the best rating of each mission and the star bank.
#pragma once

namespace game {

inline constexpr int helicopterCount = 12;
inline constexpr int topRating = 3;

// 0 for a mission that has not been won yet.
int bestRating(int missionId);

// Stores a rating that beats the best so far, and banks the stars that it adds.
void recordRating(int missionId, int rating);

// Changes the bank, in Config and in the store.
void bankStars(int change);

int foundStarCount(int map);
void storeFoundStarCount(int map, int count);

}  // namespace game
