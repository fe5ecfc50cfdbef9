/*
 * Recounts wins and stars per map from the stored ratings, and only ever raises the completion
 * flags.
 */
#include "game/core/stars/check_complete_levels.h"

#include "engine/scene/object.h"
#include "game/core/state/config.h"
#include "game/core/state/progress.h"

namespace game {
namespace {

constexpr int missionsPerMap = 20;

}  // namespace

void checkCompleteLevels::checkArray() {
    completeMap1 = completeMap2 = stars1 = stars2 = 0;
    tabStar.clear();
    for (const OneMission& mission : Config::AllMissions) {
        // Taken before the rating is added, so the size is the mission's index: 0 to 19 belong to
        // the first map, 20 onwards to the second.
        const bool onFirstMap = tabStar.size() < missionsPerMap;
        const int rating = tabStar.emplace_back(bestRating(mission.Id));
        (onFirstMap ? completeMap1 : completeMap2) += rating > 0;
        (onFirstMap ? stars1 : stars2) += rating;
    }
    if (completeMap1 >= missionsPerMap) map1Complete = true;
    if (completeMap2 >= missionsPerMap) map2Complete = true;
}

void checkMapComplete::beforeFirstFrame() {
    findOn<checkCompleteLevels>("GarageAnalyticsTest")->checkArray();
}

}  // namespace game
