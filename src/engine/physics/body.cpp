/*
 * Keeps the settings of a body in the definition its Rigid holds, and reads and sets its motion
 * straight on the Bullet body there. Forces and torques add up in the Rigid, while impulses become
 * changes of velocity or spin and end in setVelocity or setSpin. Those two check that the value is
 * finite and leave a kinematic body as it is. A new mass, centre of mass or kinematic state also
 * calls leaveWorld on the Rigid.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/object.h"

namespace engine {

Body::Body(const BodyDef& def) : rigid_(std::make_unique<Rigid>(*this, def)) {
    // The definition already holds this mass, so a given inertia is scaled by one and stays as it
    // is. What the call adds is the check on the mass.
    setMass(def.mass);
}

Body::~Body() = default;

float Body::mass() const {
    return rigid_->def.mass;
}

void Body::setMass(float mass) {
    require(mass > 0, "a body needs a mass above zero");
    BodyDef& def = rigid_->def;
    // A given inertia grows in step with the mass: from 2 kg to 6 kg, 1.5 becomes 4.5. This
    // divides by the old mass, so it has to come before the new one is stored.
    if (def.inertia) *def.inertia *= mass / def.mass;
    def.mass = mass;
    rigid_->leaveWorld();
}

void Body::setCentreOfMass(Vec3 local) {
    // An unset centre differs from every value, so the first call always counts as a change.
    if (std::exchange(rigid_->def.centreOfMass, local) != local) rigid_->leaveWorld();
}

bool Body::feelsGravity() const {
    return rigid_->def.gravity;
}

void Body::setGravity(bool felt) {
    rigid_->def.gravity = felt;
}

void Body::setExtraGravity(float acceleration) {
    rigid_->def.extraGravity = acceleration;
}

float Body::drag() const {
    return rigid_->def.drag;
}

void Body::setDrag(float drag) {
    rigid_->def.drag = drag;
}

float Body::angularDrag() const {
    return rigid_->def.angularDrag;
}

void Body::setAngularDrag(float drag) {
    rigid_->def.angularDrag = drag;
}

bool Body::isKinematic() const {
    return rigid_->def.kinematic;
}

void Body::setKinematic(bool kinematic) {
    if (std::exchange(rigid_->def.kinematic, kinematic) != kinematic) rigid_->leaveWorld();
}

void Body::lockTilt(bool locked) {
    const Vec3 freedom = locked ? worldUp : Vec3(1);
    rigid_->bullet().setAngularFactor(toBullet(freedom));
    // Bullet's angular factor only scales later turning, so the tilting part of the present spin
    // is taken out here. With up along y, a spin of (2, 3, 1) becomes (0, 3, 0).
    setSpin(spin() * freedom);
}

bool Body::isAsleep() const {
    return !isKinematic() && rigid_->isInWorld() && !rigid_->isMoving();
}

Vec3 Body::velocity() const {
    return fromBullet(rigid_->bullet().getLinearVelocity());
}

void Body::setVelocity(Vec3 velocity) {
    require(isFinite(velocity), "a body was given a velocity that is not a number");
    if (isKinematic()) return;
    rigid_->bullet().setLinearVelocity(toBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity would lie idle without this.
    rigid_->bullet().activate();
}

Vec3 Body::spin() const {
    return fromBullet(rigid_->bullet().getAngularVelocity());
}

void Body::setSpin(Vec3 spin) {
    require(isFinite(spin), "a body was given a spin that is not a number");
    if (isKinematic()) return;
    rigid_->bullet().setAngularVelocity(toBullet(spin));
    rigid_->bullet().activate();
}

// A push of nothing, as a car's downforce at rest, must leave the body free to fall asleep.
void Body::applyForce(Vec3 force, Axes axes) {
    if (force == Vec3(0)) return;
    // Turned into world axes now, so the force keeps its direction if the object turns before the
    // step.
    rigid_->force += inWorld(force, axes);
    rigid_->bullet().activate();
}

void Body::accelerate(Vec3 acceleration, Axes axes) {
    applyForce(acceleration * mass(), axes);
}

void Body::applyTorque(Vec3 torque, Axes axes) {
    if (torque == Vec3(0)) return;
    rigid_->torque += inWorld(torque, axes);
    rigid_->bullet().activate();
}

void Body::applyImpulse(Vec3 impulse, Axes axes) {
    changeVelocity(impulse / mass(), axes);
}

void Body::applyAngularImpulse(Vec3 impulse, Axes axes) {
    // The inertia comes from the colliders, which may have been added a moment ago.
    physics().simulation().refresh();
    const btMatrix3x3& response = rigid_->bullet().getInvInertiaTensorWorld();
    // The response is in world axes, so the impulse is turned first. The result is in world axes
    // too, and passing the axes on to changeSpin would turn it twice.
    changeSpin(fromBullet(response * toBullet(inWorld(impulse, axes))));
}

void Body::changeVelocity(Vec3 change, Axes axes) {
    // Starts from the present velocity, so several changes between two steps add up.
    setVelocity(velocity() + inWorld(change, axes));
}

void Body::changeSpin(Vec3 change, Axes axes) {
    setSpin(spin() + inWorld(change, axes));
}

void Body::onEnable() {
    physics().simulation().add(*rigid_);
}

void Body::onDisable() {
    physics().simulation().remove(*rigid_);
}

void Body::onMoved() {
    rigid_->noteMoved();
}

Vec3 Body::inWorld(Vec3 vector, Axes axes) const {
    return axes == Axes::own ? object().rotation() * vector : vector;
}

}  // namespace engine
