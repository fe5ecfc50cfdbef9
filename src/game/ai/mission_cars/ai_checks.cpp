/*
 * Picks a point to aim for from the list that collect() builds on creation, either at random or
 * the nearest to lastGoal as seen from above.
 */
#include "game/ai/mission_cars/ai_checks.h"

#include <span>

#include "engine/scene/chance.h"

namespace game {

Vec3 AIChecks::getGoal(int mode, Vec3 lastGoal) const {
    if (allPos.size() <= 1) return object().position();
    const auto points = std::span(allPos).subspan(1);
    // Draws 0 or 1, which are anyPoint and nearestPoint.
    if (mode == eitherWay) mode = rulesRandom().below(2);
    // A checkpoint without a nextId gives a random point in every mode.
    if (mode == anyPoint || !nextId) return rulesRandom().oneOf(points)->position();
    const auto away = [&](const Ref<Object>& point) {
        return length(flat(point->position() - lastGoal));
    };
    return std::ranges::min(points, {}, away)->position();
}

void AIChecks::collect(Object& point) {
    allPos.push_back(point);
    for (Object* child : point.children()) collect(*child);
}

}  // namespace game
