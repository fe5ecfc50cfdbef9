/*
 * Notes when the vehicle's up axis last pointed above the horizon, and rights it once
 * MaxFlippedTime has passed since.
 */
#include "game/helicopter/aids/flip_helper.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/core/state/phase.h"

namespace game {

void FlipHelper::onFrame() {
    constexpr float lift = 2;
    if (!isInGame()) return;
    if (object().up().y > 0) {
        m_LastTimeUp = gameTime();
    } else if (gameTime() > m_LastTimeUp + MaxFlippedTime) {
        // Only the heading survives; pitch and roll are dropped.
        object().place(object().position() + worldUp * lift, fromHeading(object().heading()));
    }
}

}  // namespace game
