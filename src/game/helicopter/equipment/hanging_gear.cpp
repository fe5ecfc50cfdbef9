/*
 * Sets the chain's top 0.2 above the attach point in each step until failure, then frees it once,
 * as later steps find it no longer kinematic.
 */
#include "game/helicopter/equipment/hanging_gear.h"

#include "engine/physics/body.h"
#include "game/core/state/phase.h"

namespace game {

void HangingGear::onStep() {
    constexpr float insideTheBelly = 0.2f;
    if (!hasFailed()) {
        firstJoin->object().place(Target->position() + worldUp * insideTheBelly,
                                  Target->rotation());
    } else if (firstJoin->isKinematic()) {
        firstJoin->setKinematic(false);
    }
}

}  // namespace game
