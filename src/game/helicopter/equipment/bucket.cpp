#include "game/helicopter/equipment/bucket.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"

namespace game {

void Bucket::onStep() {
    if (!hasFailed()) lastY = std::exchange(newY, object().position().y);
    HangingGear::onStep();
}

void Bucket::onTriggerBegin(Collider& other) {
    if (other.object().layer == layers::water) isWatter = true;
}

// Leaving through the bottom or the side of a volume is not leaving the water.
void Bucket::onTriggerEnd(Collider& other) {
    if (other.object().layer == layers::water && newY > lastY) isWatter = false;
}

}  // namespace game
