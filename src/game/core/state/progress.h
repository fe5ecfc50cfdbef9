// How far the player has come, as it is stored: ratings, stars and the place on each map.
#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"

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

// Where the next flight on that map begins.
Vec3 storedPosition(int map, Vec3 fallback);
void storePosition(int map, Vec3 position);

}  // namespace game
