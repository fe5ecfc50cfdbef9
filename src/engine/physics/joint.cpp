/*
 * Ties two bodies through a Link that is made on enabling, made anew by connect while running, and
 * dropped on disabling.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/link.h"
#include "engine/scene/object.h"

namespace engine {

Joint::Joint(const JointDef& def) : def_(def) {}

Joint::~Joint() = default;

void Joint::connect(Ref<Body> other) {
    def_.other = other;
    if (isRunning()) takeHold();
}

void Joint::onEnable() {
    takeHold();
}

void Joint::onDisable() {
    link_.reset();
}

void Joint::takeHold() {
    // Let go first, or the new link would be built while the old one still held.
    link_.reset();
    if (def_.other)
        link_ = std::make_unique<Link>(def_, object().get<Body>()->rigid(), def_.other->rigid());
}

}  // namespace engine
