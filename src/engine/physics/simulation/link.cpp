/*
 * Holds two bodies together, and is listed by both until it is severed. The joint's frame is
 * worked out once, as seen from each body's object. Each body calls bind as it enters the world
 * and unbind as it leaves, so the constraint is gone before either body is taken out.
 */
#include "engine/physics/simulation/link.h"

#include "engine/physics/simulation/convert.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A light chain under a heavy load needs far more than a contact does.
constexpr int solverIterations = 50;

}  // namespace

Link::Link(const JointDef& def, Rigid& own, Rigid& other)
    : kind_(def.kind), own_(&own), other_(&other) {
    const Pose ownPose = own.owner().object().pose();
    inOwn_ = toBullet(Pose{def.pivot * ownPose.scale, turnBetween(worldForward, def.axis)});
    // The other body's pose at this moment settles how the two are held: it is the same frame in
    // the world, seen from its object.
    inOther_ = toBullet(other.owner().object().pose()).inverseTimes(toBullet(ownPose) * inOwn_);
    own.links.push_back(this);
    other.links.push_back(this);
    other.startAlongWith(own);
    // The constraint is made when the body comes back in.
    own.leaveWorld();
}

Link::~Link() {
    sever();
}

void Link::bind(btDiscreteDynamicsWorld& world) {
    // Of two bodies that enter in turn, the first finds the other still outside and returns, and
    // the second makes the constraint.
    if (constraint_ || !own_->isInWorld() || !other_->isInWorld()) return;
    if (own_->def.kinematic && other_->def.kinematic) return;
    constraint_ = makeConstraint();
    constraint_->setOverrideNumSolverIterations(solverIterations);
    world_ = &world;
    world.addConstraint(constraint_.get(), true);
    own_->bullet().activate();
    other_->bullet().activate();
}

void Link::unbind() {
    if (!constraint_) return;
    world_->removeConstraint(constraint_.get());
    constraint_.reset();
    own_->bullet().activate();
    other_->bullet().activate();
}

void Link::sever() {
    // Null ends mean that it was severed before, as when a body went away ahead of its joint.
    if (!own_) return;
    unbind();
    std::erase(std::exchange(own_, nullptr)->links, this);
    std::erase(std::exchange(other_, nullptr)->links, this);
}

std::unique_ptr<btTypedConstraint> Link::makeConstraint() const {
    btRigidBody &a = own_->bullet(), &b = other_->bullet();
    // Bullet puts a body's origin at its centre of mass: a pivot at height 2 with the centre at
    // 0.5 becomes 1.5.
    const btTransform inA = shiftBy(-own_->centreOfMass()) * inOwn_;
    const btTransform inB = shiftBy(-other_->centreOfMass()) * inOther_;
    if (kind_ == JointKind::ball) {
        return std::make_unique<btPoint2PointConstraint>(a, b, inA.getOrigin(), inB.getOrigin());
    }
    if (kind_ == JointKind::hinge) return std::make_unique<btHingeConstraint>(a, b, inA, inB);
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace engine
