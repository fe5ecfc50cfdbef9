/*
 * Keeps a Bullet body and a game object in step. followObject takes in what the game has placed,
 * applyForces turns the gathered force and torque into velocity, and finishMove writes the moved
 * body back to the object. Bullet's frame lies at the centre of mass, so frameFromObject adds that
 * offset and moveObject takes it off. A change of solids takes the body out of the world, and
 * enterWorld then works out its shape, centre and mass anew. A kinematic body follows its object
 * and leads what hangs on it through leadHangers.
 */
#include "engine/physics/simulation/rigid.h"

#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/vehicle.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float maxSpin = 7;
// In metres and radians a second: slower than this for two seconds, a body falls asleep. Any less,
// and a car thrown against a tree trembles on the triangles of its trunk for good, awake.
constexpr float restingSpeed = 0.1f;
// Further than anything travels in a step.
constexpr float teleportDistance = 3;

// How fast what hangs takes on its carrier's velocity, and its share of each change of that.
constexpr float swayDamping = 2;
constexpr float sharedAcceleration = 0.7f;

// A drag of 3 over 0.02 seconds keeps 0.94 of the speed. Where the product passes 1, the floor of
// 0 stops the body rather than sending it backwards.
float keptUnder(float drag, float seconds) {
    return std::max(0.0f, 1 - drag * seconds);
}

}  // namespace

Rigid::Rigid(Body& owner, const BodyDef& def) : def(def), owner_(owner) {
    // Bullet's gravity is off because applyForces adds its own, with the body's extra share.
    bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY |
                     (def.tumbles ? BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY : 0));
    bullet_.setSleepingThresholds(restingSpeed, restingSpeed);
}

Rigid::~Rigid() {
    leaveWorld();
    while (!links.empty()) links.back()->sever();
}

Vehicle& Rigid::vehicle() {
    if (!vehicle_) vehicle_ = std::make_unique<Vehicle>(*this);
    return *vehicle_;
}

void Rigid::add(Volume& volume) {
    volume.rigid = this;
    volumes_.push_back(&volume);
    if (volume.isTrigger()) return;
    leaveWorld();
    solids_.push_back(&volume);
}

void Rigid::remove(Volume& volume) {
    volume.rigid = nullptr;
    std::erase(volumes_, &volume);
    if (std::erase(solids_, &volume) > 0) leaveWorld();
}

void Rigid::begin() {
    bullet_.setCenterOfMassTransform(frameFromObject());
    placedByGame_ = hasStepped_ = false;
}

void Rigid::leaveWorld() {
    if (!world_) return;
    // The constraints go first, as they refer to the body that is being removed.
    for (Link* link : links) link->unbind();
    std::exchange(world_, nullptr)->removeRigidBody(&bullet_);
}

void Rigid::enterWorld(btDiscreteDynamicsWorld& world) {
    // buildCompound replaces the centre, and a kinematic body's frame must move by the difference:
    // if the centre goes from height 0 to 1, the frame rises by 1 along the body's own up, and the
    // object stays put.
    const btVector3 oldCentre = centreOfMass_;
    buildCompound();
    updateMass();
    // A kinematic body stays where its last step left it, or its next move would have no speed.
    bullet_.setCenterOfMassTransform(def.kinematic ? bullet_.getWorldTransform() *
                                                         shiftBy(centreOfMass_ - oldCentre)
                                                   : frameFromObject());
    bullet_.forceActivationState(ACTIVE_TAG);
    bullet_.setDeactivationTime(0);

    using Filter = btBroadphaseProxy;
    const int meets = def.kinematic ? Filter::DefaultFilter : Filter::AllFilter;
    world_ = &world;
    // Kinematic bodies ask only for the default group, which leaves out one another. A body
    // without solids gets an empty mask.
    world.addRigidBody(&bullet_, def.kinematic ? Filter::KinematicFilter : Filter::DefaultFilter,
                       solids_.empty() ? 0 : meets);
    for (Link* link : links) link->bind(world);
}

void Rigid::buildCompound() {
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(0);
    // Removing children leaves the old bounds, and adding some only widens them, so they are reset
    // in between.
    compound_.recalculateLocalAabb();
    for (const Volume* solid : solids_) compound_.addChildShape(solid->seat, &solid->shape());

    btVector3 low, high;
    compound_.getAabb(btTransform::getIdentity(), low, high);
    centreOfMass_ = def.centreOfMass ? toBullet(*def.centreOfMass) : (low + high) / 2;
    for (int child = 0; child < compound_.getNumChildShapes(); ++child) {
        // The parts move against the centre, to bring it to the body's origin: with the centre at
        // 0.5, a part at 2 goes to 1.5. This changes them in place, so the bounds must be worked
        // out again afterwards.
        compound_.getChildTransform(child).getOrigin() -= centreOfMass_;
    }
    compound_.recalculateLocalAabb();
}

void Rigid::updateMass() {
    // A given inertia is the same about each axis. Without one the solids decide, and without
    // solids the mass stands in: 10 gives (10, 10, 10).
    const float even = def.inertia.value_or(def.mass);
    btVector3 inertia(even, even, even);
    if (!def.inertia && !solids_.empty()) compound_.calculateLocalInertia(def.mass, inertia);
    bullet_.setMassProps(def.kinematic ? 0 : def.mass, def.kinematic ? inertia * 0 : inertia);
    bullet_.updateInertiaTensor();
    // This must follow setMassProps, which marks a body of zero mass static; the whole set of
    // flags is replaced here.
    bullet_.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                              (def.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
}

btTransform Rigid::frameFromObject() const {
    return shifted(toBullet(owner_.object().pose()), centreOfMass_);
}

// A first step without a move keeps this velocity, so the next change of velocity is measured from
// the hanger's speed and not from rest.
void Rigid::startAlongWith(const Rigid& hanger) {
    if (def.kinematic && !hasStepped_)
        bullet_.setLinearVelocity(hanger.bullet_.getLinearVelocity());
}

void Rigid::followObject(float seconds) {
    if (def.kinematic) {
        followAsKinematic(seconds);
    } else if (placedByGame_) {
        bullet_.setCenterOfMassTransform(frameFromObject());
        bullet_.activate();
    }
    placedByGame_ = false;
    hasStepped_ = true;
}

void Rigid::followAsKinematic(float seconds) {
    const btTransform from = bullet_.getWorldTransform();
    const btTransform to = placedByGame_ ? frameFromObject() : from;
    // One that has stood still for a while sleeps, as Bullet then leaves its bounds alone.
    if (placedByGame_) bullet_.activate(true);
    bullet_.setWorldTransform(to);
    velocityChange_.setZero();
    const float way = from.getOrigin().distance(to.getOrigin());
    // In the first step any move is a jump. Later, 0.5 metres in 0.02 seconds makes a speed of 25,
    // while 4 metres is a jump and leaves no speed.
    if (way > (hasStepped_ ? teleportDistance : 0)) {
        teleport_ = to * from.inverse();
        stop();
    } else if (hasStepped_) {
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(from, to, seconds, velocity, spin);
        velocityChange_ = velocity - bullet_.getLinearVelocity();
        bullet_.setLinearVelocity(velocity);
        bullet_.setAngularVelocity(spin);
    }
}

void Rigid::leadHangers(float seconds) {
    // Taken out even if nothing hangs here, so that a jump is not replayed in a later step.
    const auto teleport = std::exchange(teleport_, std::nullopt);
    if (!def.kinematic || links.empty()) return;
    for (Rigid* hanger : hangers()) {
        btRigidBody& hanging = hanger->bullet_;
        // Bullet does not wake a body for a pull on its joint.
        hanging.activate();
        if (teleport) {
            hanging.setCenterOfMassTransform(*teleport * hanging.getWorldTransform());
            hanger->stop();
            hanger->moveObject();
            hanger->owner_.object().markJump();
        } else if (def.dampsSway) {
            // If both were at rest and the carrier reaches 1 in a step of 0.02 seconds, the hanger
            // first gets 0.7, then 0.04 of the remaining 0.3, which makes 0.712.
            const btVector3 own =
                hanging.getLinearVelocity() + velocityChange_ * sharedAcceleration;
            hanging.setLinearVelocity(own.lerp(bullet_.getLinearVelocity(), swayDamping * seconds));
        }
    }
}

// Gathers what is joined to this body, directly or through others, stopping at kinematic bodies
// and those outside the world. The list grows while it is walked, hence the index, and looking for
// each body in it keeps a ring of links from going round for ever.
std::vector<Rigid*> Rigid::hangers() {
    std::vector<Rigid*> found{this};
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const Link* link : found[next]->links) {
            Rigid& other = link->endOpposite(*found[next]);
            const bool hangs = other.isInWorld() && !other.def.kinematic;
            if (hangs && std::ranges::count(found, &other) == 0) found.push_back(&other);
        }
    }
    found.erase(found.begin());
    return found;
}

// Drag takes its share of this step's forces too, which Bullet's own damping would not.
void Rigid::applyForces(float seconds) {
    startOfMove_ = bullet_.getCenterOfMassPosition();
    if (vehicle_ && vehicle_->hasNewOrders()) bullet_.activate();
    if (isMoving()) {
        const float pull = def.gravity ? gravity + def.extraGravity : 0;
        const Vec3 acceleration = force / def.mass - worldUp * pull;
        const btVector3 velocity = bullet_.getLinearVelocity() + toBullet(acceleration) * seconds;
        bullet_.setLinearVelocity(velocity * keptUnder(def.drag, seconds));
        bullet_.applyTorqueImpulse(toBullet(torque) * seconds);
        bullet_.setAngularVelocity(bullet_.getAngularVelocity() * bullet_.getAngularFactor() *
                                   keptUnder(def.angularDrag, seconds));
        limitSpin();
        if (vehicle_) vehicle_->drive(seconds);
    }
    // Cleared even for a body at rest, so that forces do not pile up until it wakes.
    force = torque = Vec3(0);
}

void Rigid::finishMove() {
    if (!isMoving()) return;
    limitSpin();
    moveObject();
}

void Rigid::shift(const btVector3& offset) {
    bullet_.setCenterOfMassTransform(shiftBy(offset) * bullet_.getWorldTransform());
    moveObject();
}

void Rigid::moveObject() {
    const btTransform& frame = bullet_.getWorldTransform();
    Object& object = owner_.object();
    object.place(fromBullet(frame(-centreOfMass_)),
                 glm::normalize(fromBullet(frame.getRotation())));
    // The object announces its next move only once its pose has been read.
    object.pose();
    // Cleared last, so that the next step does not take this move for one by the game and read it
    // back.
    placedByGame_ = false;
}

void Rigid::stop() {
    bullet_.setLinearVelocity({0, 0, 0});
    bullet_.setAngularVelocity({0, 0, 0});
}

void Rigid::limitSpin() {
    const Vec3 spin = fromBullet(bullet_.getAngularVelocity());
    bullet_.setAngularVelocity(toBullet(limitLength(spin, maxSpin)));
}

}  // namespace engine
