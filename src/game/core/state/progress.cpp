/*
 * Keeps ratings, found stars and positions in the preferences, under keys that end in the mission
 * or map number. A better rating goes from recordRating to bankStars, which updates Config and
 * saves. storePosition sets its three values but does not call save.
 */
#include "game/core/state/progress.h"

#include "engine/storage/preferences.h"
#include "game/core/state/config.h"

namespace game {
namespace {

std::string ratingKey(int missionId) {
    return "mission_" + std::to_string(missionId);
}
std::string foundStarsKey(int map) {
    return "findstars" + std::to_string(map);
}
std::string positionKey(char axis, int map) {
    return std::string("lastpos") + axis + std::to_string(map);
}

// A stored position outside this box would leave the helicopter off the map or under it.
bool isOnMap(Vec3 position) {
    constexpr float halfWidth = 1500, lowest = -50, highest = 1000;
    return std::abs(position.x) < halfWidth && std::abs(position.z) < halfWidth &&
           position.y > lowest && position.y < highest;
}

}  // namespace

int bestRating(int missionId) {
    return std::clamp(preferences().integer(ratingKey(missionId)), 0, topRating);
}

void recordRating(int missionId, int rating) {
    // Only the improvement is paid: going from 1 to 3 banks 2 stars, and an equal or lower rating
    // writes nothing.
    const int gain = rating - bestRating(missionId);
    if (gain <= 0) return;
    preferences().setInteger(ratingKey(missionId), rating);
    // The save in bankStars covers the rating set above as well.
    bankStars(gain);
}

void bankStars(int change) {
    // The sum is taken in 64 bits so that it cannot overflow before it is capped.
    const std::int64_t total = std::int64_t{Config::STARS} + change;
    Config::STARS = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
    preferences().setInteger("stars", Config::STARS);
    preferences().save();
}

int foundStarCount(int map) {
    return preferences().integer(foundStarsKey(map));
}

void storeFoundStarCount(int map, int count) {
    preferences().setInteger(foundStarsKey(map), count);
    preferences().save();
}

Vec3 storedPosition(int map, Vec3 fallback) {
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = preferences().number(positionKey("xyz"[axis], map), fallback[axis]);
    }
    // A missing axis takes its own fallback, but one axis outside the box drops all three.
    return isOnMap(position) ? position : fallback;
}

void storePosition(int map, Vec3 position) {
    for (int axis = 0; axis < 3; ++axis) {
        preferences().setNumber(positionKey("xyz"[axis], map), position[axis]);
    }
}

}  // namespace game
