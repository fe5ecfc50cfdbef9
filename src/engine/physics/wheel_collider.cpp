/*
 * Adds a wheel to the vehicle of the body that carries it when enabled, and takes it off again
 * when disabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/vehicle.h"

namespace engine {

void WheelCollider::onEnable() {
    body_ = physics().simulation().bodyCarrying(object());
    require(bool(body_), "a wheel has no body above it");
    body_->rigid().vehicle().add(*this);
}

void WheelCollider::onDisable() {
    if (body_) body_->rigid().vehicle().remove(*this);
}

}  // namespace engine
