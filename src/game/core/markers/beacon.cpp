/*
 * Lowers each ring by Speed units a second.
 */
#include "game/core/markers/beacon.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace game {

void Beacon::beforeFirstFrame() {
    allRing = object().findAllBelow<BeaconRing>();
}

void Beacon::onFrame() {
    for (const Ref<BeaconRing>& ring : allRing) {
        Vec3 pos = ring->object().localPosition();
        pos.y -= Speed * frameTime();
        // Adding the column's height keeps the overshoot: between 0 and 100, -3 becomes 97.
        if (pos.y < minY) pos.y += maxY - minY;
        ring->object().setLocalPosition(pos);
    }
}

}  // namespace game
