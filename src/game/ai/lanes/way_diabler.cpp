/*
 * Bars a waypoint when its collider enters the trigger and frees it when it leaves, keeping a list
 * of those inside so that EnablingWaypointsOnSpawn() can free the rest at once.
 */
#include "game/ai/lanes/way_diabler.h"

#include "engine/physics/collider.h"

namespace game {

void wayDiabler::EnablingWaypointsOnSpawn() {
    object().setParent(nullptr);
    object().get<Collider>()->setEnabled(false);
    for (const Ref<Waypoint>& waypoint : waypoints) waypoint->disabledForSpawn = false;
    object().destroy();
}

void wayDiabler::onTriggerBegin(Collider& other) {
    const Ref<Waypoint> waypoint = other.object().get<Waypoint>();
    if (!waypoint) return;
    waypoints.push_back(waypoint);
    ++count;
    waypoint->disabledForSpawn = true;
}

void wayDiabler::onTriggerEnd(Collider& other) {
    const Ref<Waypoint> waypoint = other.object().get<Waypoint>();
    if (!waypoint) return;
    // Removes every entry for this waypoint, so count keeps to the list's size even if it was
    // entered twice.
    count -= static_cast<int>(std::erase(waypoints, waypoint));
    waypoint->disabledForSpawn = false;
}

}  // namespace game
