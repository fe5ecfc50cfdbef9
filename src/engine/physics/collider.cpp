/*
 * Checks the shape of a collider when it is enabled, then adds it to the simulation and keeps the
 * Volume that comes back until it is disabled. Moves are passed on only while there is a Volume.
 */
#include "engine/physics/collider.h"

#include "engine/geometry/mesh.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

Collider::Collider(ColliderDef def) : def_(std::move(def)) {}

Collider::~Collider() = default;

Ref<Body> Collider::body() const {
    return physics().simulation().bodyCarrying(object());
}

void Collider::onEnable() {
    if (const auto* shape = std::get_if<MeshShape>(&def_.shape)) {
        require(shape->mesh && shape->mesh->triangleCount() > 0,
                "a mesh collider has no triangles");
    }
    if (const auto* shape = std::get_if<HeightFieldShape>(&def_.shape)) {
        require(shape->field && !isTrigger() && !body(), "a height field must be solid scenery");
    }
    volume_ = physics().simulation().add(*this);
}

void Collider::onDisable() {
    // The member is emptied first, so a second call removes nothing, and the Volume itself lives
    // until remove has returned.
    if (const auto volume = std::move(volume_)) physics().simulation().remove(*volume);
}

void Collider::onMoved() {
    if (volume_) physics().simulation().noteMoved(*volume_);
}

}  // namespace engine
