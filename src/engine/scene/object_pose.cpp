// An object's place: worked out from its ancestors' when it is asked for, and blended for drawing.
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Nothing really moves this far in one step.
constexpr float longestBlendedMove = 6;

}  // namespace

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->pose().toOwn(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::place(Vec3 position, Quat rotation) {
    Pose local{position, rotation};
    if (parent_) local = parent_->pose().toOwn(local);
    setLocalPose({local.position, local.rotation, local_.scale});
}

void Object::turnBy(Vec3 anglesAboutOwnAxes) {
    setLocalRotation(glm::normalize(local_.rotation * fromAngles(anglesAboutOwnAxes)));
}

void Object::setLocalPose(const Pose& pose) {
    if (isBlended() && !world().isStepping() && pose.position == local_.position) {
        // Turned on the spot between steps: its travel is still drawn smoothly.
        const Quat turn = pose.rotation * glm::conjugate(local_.rotation);
        localBeforeStep_.rotation = turn * localBeforeStep_.rotation;
        localBeforeStep_.scale = pose.scale;
    } else {
        rememberPoseBeforeStep();
    }
    local_ = pose;
    markStale();
}

const Pose& Object::refreshedPose() const {
    pose_ = parent_ ? parent_->pose().toWorld(local_) : local_;
    poseIsStale_ = false;
    return pose_;
}

// A stale object has only stale descendants, so the walk can stop at one.
void Object::markStale() {
    if (std::exchange(poseIsStale_, true)) return;
    notify(Callback::moved, [](Component& component) { component.onMoved(); });
    for (Object* child : children_) child->markStale();
}

void Object::rememberPoseBeforeStep() {
    const World& scene = world();
    const std::uint64_t step =
        scene.isStepping() && !scene.isNewInStep(serial_) ? gameClock().stepCount() : 0;
    if (step != 0 && movedInStep_ != step) localBeforeStep_ = local_;
    movedInStep_ = step;
}

void Object::markJump() {
    jumpedInStep_ = gameClock().stepCount();
}

bool Object::isBlended() const {
    return movedInStep_ != 0 && movedInStep_ == gameClock().stepCount() &&
           movedInStep_ != jumpedInStep_ &&
           distance(localBeforeStep_.position, local_.position) <= longestBlendedMove;
}

Pose Object::drawnPose() const {
    const Object* blended = this;
    while (blended && !blended->isBlended()) blended = blended->parent_;
    if (!blended) return pose();

    const Pose local =
        blended == this ? lerp(localBeforeStep_, local_, gameClock().stepBlend()) : local_;
    return parent_ ? parent_->drawnPose().toWorld(local) : local;
}

}  // namespace engine
