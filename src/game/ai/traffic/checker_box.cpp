/*
 * Gathers waypoints as they enter the trigger, then draws one of them in onFrame; each new arrival
 * reopens the draw, until DeleteOldPoints starts afresh.
 */
#include "game/ai/traffic/checker_box.h"

#include "engine/physics/collider.h"
#include "engine/scene/chance.h"
#include "game/ai/lanes/waypoints_holder.h"

namespace game {

void checkerBox::DeleteOldPoints() {
    // Gives up this box's claims; a waypoint still marked would be refused by every box.
    for (const Ref<Waypoint>& waypoint : waypoints) waypoint->useByChecker = false;
    SpawnPoint = nullptr;
    waypoints.clear();
    count = 0;
}

void checkerBox::onFrame() {
    if (!goChecking || waypoints.empty()) return;
    const Ref<Waypoint> drawn = rulesRandom().oneOf(waypoints);
    // goChecking stays set, so the next frame draws again.
    if (drawn->disabledForSpawn) return;
    SpawnPoint = drawn;
    nWay = drawn->id;
    nholder = drawn->holderId;
    goChecking = false;
}

void checkerBox::onTriggerBegin(Collider& other) {
    const Ref<Waypoint> waypoint = other.object().get<Waypoint>();
    if (!waypoint || waypoint->useByChecker || !waypoint->Turns.empty()) return;
    if (!canSpawnMoveOutside && !leadsInward(*waypoint)) return;
    waypoint->useByChecker = true;
    waypoints.push_back(waypoint);
    ++count;
    goChecking = true;
}

bool checkerBox::leadsInward(const Waypoint& waypoint) const {
    const Waypoints_Holder& lane = waypoint.lane();
    // Ids count from 1 and lane indices from 0: id 5 is index 4, and indexAfter(4) gives the one
    // that follows it.
    const Waypoint& next = lane.at(lane.indexAfter(waypoint.id - 1));
    const Vec3 centre = Center->position();
    return distance(waypoint.object().position(), centre) >
           distance(next.object().position(), centre);
}

}  // namespace game
