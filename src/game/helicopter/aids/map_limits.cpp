/*
 * Pushes the player's body while it is inside an edge volume, and switches a marker by the
 * player's distance from the origin along x and z.
 */
#include "game/helicopter/aids/map_limits.h"

#include <utility>

#include "game/core/state/config.h"
#include "game/core/state/layers.h"

namespace game {

void RepousseLimite::beforeFirstFrame() {
    myPlayer = findOn<Body>("Player");
}

void RepousseLimite::onTriggerStay(Collider& other) {
    // Rockets share the helicopter's layer, and must not get it pushed from afar.
    if (other.layer() == layers::player && other.body() == myPlayer) activeRepousse = true;
}

void RepousseLimite::onStep() {
    // Taking the flag also clears it, so the push ends unless onTriggerStay raises it again.
    if (std::exchange(activeRepousse, false)) myPlayer->accelerate(Vec3(X, 0, Z) * force);
}

void ManageLimit::beforeFirstFrame() {
    player = findObject("Player");
}

void ManageLimit::onFrame() {
    if (!Config::refreshObjectQuality) return;
    constexpr float limit = 1250;
    const Vec3 out = glm::abs(player->position());
    const bool outside = out.x > limit || out.z > limit;
    // Acts only on a change. isActive starts true like the marker, so a first check in bounds
    // hides it.
    if (std::exchange(isActive, outside) != outside) thisGameobject->setActive(outside);
}

}  // namespace game
