#include "engine/physics/simulation/vehicle.h"

#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Where the wheel's object stands in the chassis body's axes, which turn and move with the
// chassis's object but do not scale. Worked out from the poses within their parents, so that the
// wheels' own places in the world are left for drawing to work out, once a frame.
btVector3 placeOnChassis(const Object& wheel, const Object& chassis, const btTransform& body) {
    Vec3 point = wheel.localPosition();
    for (const Object* above = wheel.parent(); above; above = above->parent()) {
        if (above == &chassis) return toBullet(chassis.pose().scale * point);
        point = above->localPose().toWorld(point);
    }
    return body.invXform(toBullet(wheel.position()));
}

}  // namespace

Vehicle::Vehicle(Rigid& chassis) : chassis_(chassis), bullet_({}, &chassis.bullet(), this) {
    bullet_.setCoordinateSystem(0, 1, 2);
}

void Vehicle::add(WheelCollider& wheel) {
    const WheelDef& def = wheel.def();
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = def.stiffness;
    tuning.m_suspensionCompression = def.compressionDamping;
    tuning.m_suspensionDamping = def.relaxationDamping;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    bullet_.addWheel({0, 0, 0}, down, axle, def.suspensionTravel, def.radius, tuning, false)
        .m_rollInfluence = def.rollInfluence;
    wheels_.push_back(&wheel);
    orders_.push_back(ordersOf(wheel));
    chassis_.bullet().activate();
}

void Vehicle::remove(WheelCollider& wheel) {
    const auto found = std::ranges::find(wheels_, &wheel);
    if (found == wheels_.end()) return;
    const auto index = found - wheels_.begin();
    bullet_.m_wheelInfo.removeAtIndex(static_cast<int>(index));
    *found = wheels_.back();
    wheels_.pop_back();
    orders_[index] = orders_.back();
    orders_.pop_back();
    wheel.onGround_ = false;
    chassis_.bullet().activate();
}

// Bullet lets a body fall asleep once it has been at rest for a while, and then neither the
// wheels nor the body cost anything until new orders or a touch wake it.
void Vehicle::drive(float seconds) {
    if (wheels_.empty()) return;
    const btTransform body = toBullet(chassis_.owner().object().pose());
    for (int i = 0; WheelCollider * wheel : wheels_) {
        orders_[i] = ordersOf(*wheel);
        command(*wheel, body, bullet_.getWheelInfo(i++), seconds);
    }
    footing_.beginStep();
    updateWheels(seconds);
    for (int i = 0; WheelCollider * wheel : wheels_) report(*wheel, bullet_.getWheelInfo(i++));
    // Whatever moves under the wheels alone would not wake it.
    if (footing_.holdsBodies()) chassis_.bullet().activate();
}

// Bullet's own update also works out each wheel's pose for drawing, turned by how far it has
// rolled, which the game does not read: it draws its wheels from the springs and the speed. So this
// is that update in Bullet's order, less the rolling.
void Vehicle::updateWheels(float seconds) {
    btRigidBody& body = chassis_.bullet();
    const int count = bullet_.getNumWheels();
    for (int i = 0; i < count; ++i) bullet_.rayCast(bullet_.getWheelInfo(i));
    bullet_.updateSuspension(seconds);
    for (int i = 0; i < count; ++i) {
        const btWheelInfo& wheel = bullet_.getWheelInfo(i);
        const btScalar force = std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce);
        const btVector3& contact = wheel.m_raycastInfo.m_contactPointWS;
        body.applyImpulse(wheel.m_raycastInfo.m_contactNormalWS * force * seconds,
                          contact - body.getCenterOfMassPosition());
    }
    for (int i = 0; i < count; ++i) steerPose(bullet_.getWheelInfo(i));
    bullet_.updateFriction(seconds);
}

// The tyres grip along the axle, which the steering turns about the spring.
void Vehicle::steerPose(btWheelInfo& wheel) {
    const btVector3 up = -wheel.m_raycastInfo.m_wheelDirectionWS;
    const btVector3& axle = wheel.m_raycastInfo.m_wheelAxleWS;
    const btVector3 ahead = up.cross(axle).normalized();
    const btScalar cosine = std::cos(wheel.m_steering), sine = std::sin(wheel.m_steering);
    const btVector3 right = -(axle * cosine + ahead * sine), forward = ahead * cosine - axle * sine;
    wheel.m_worldTransform.getBasis().setValue(right.x(), up.x(), forward.x(),  //
                                               right.y(), up.y(), forward.y(),  //
                                               right.z(), up.z(), forward.z());
}

bool Vehicle::hasNewOrders() const {
    for (int i = 0; const WheelCollider* wheel : wheels_) {
        if (ordersOf(*wheel) != orders_[i++]) return true;
    }
    return false;
}

Vehicle::Orders Vehicle::ordersOf(const WheelCollider& wheel) {
    return {.motor = wheel.motorTorque, .brake = wheel.brakeTorque, .steer = wheel.steerAngle};
}

void Vehicle::command(const WheelCollider& wheel, const btTransform& body, btWheelInfo& info,
                      float seconds) const {
    info.m_chassisConnectionPointCS =
        placeOnChassis(wheel.object(), chassis_.owner().object(), body) - chassis_.centreOfMass();
    info.m_steering = toRadians(wheel.steerAngle);
    info.m_frictionSlip = wheel.def().friction * wheel.sidewaysGrip;

    // Bullet ignores the brake while there is any drive, so only the stronger of the two is given.
    const float motor = wheel.motorTorque * clamp01(wheel.forwardGrip);
    const float surplus = (std::abs(motor) - wheel.brakeTorque) / wheel.def().radius;
    info.m_engineForce = sign(motor) * std::max(surplus, 0.0f);
    info.m_brake = std::max(-surplus, 0.0f) * seconds;
}

void Vehicle::report(WheelCollider& wheel, const btWheelInfo& info) const {
    wheel.onGround_ = info.m_raycastInfo.m_isInContact;
    wheel.hubDrop_ = info.m_raycastInfo.m_suspensionLength;
    if (!wheel.onGround_) return;
    const float speed = bullet_.getForwardVector().dot(chassis_.bullet().getLinearVelocity());
    wheel.rpm_ = speed / (2 * pi * wheel.def().radius) * 60;
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to,
                       btVehicleRaycasterResult& result) {
    if (!footing_.isGathered()) gatherFooting();
    const float reach = from.distance(to);
    const Ray ray{fromBullet(from), fromBullet(to - from) / reach, reach};
    const auto hit = footing_.nearestHit(ray);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = toBullet(hit->point);
    result.m_hitNormalInWorld = toBullet(hit->normal);
    result.m_distFraction = hit->distance / reach;
    return hit->collider;
}

// At the first ray of a step only that wheel has been placed, so each is placed here as Bullet
// does: its ray goes from its hard point down through the spring's rest length and the radius.
void Vehicle::gatherFooting() {
    // Covers the rounding in the rays' own ends.
    constexpr float roundingRoom = 0.01f;
    const btTransform& body = chassis_.bullet().getCenterOfMassTransform();
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int index = 0; index < bullet_.getNumWheels(); ++index) {
        const btWheelInfo& wheel = bullet_.getWheelInfo(index);
        const btVector3 from = body * wheel.m_chassisConnectionPointCS;
        const btVector3 down = body.getBasis() * wheel.m_wheelDirectionCS;
        const float reach = wheel.getSuspensionRestLength() + wheel.m_wheelsRadius;
        for (const btVector3& end : {from, from + down * reach}) {
            low.setMin(end);
            high.setMax(end);
        }
    }
    const btVector3 room(roundingRoom, roundingRoom, roundingRoom);
    reach_ = btDbvtVolume::FromMM(low - room, high + room);
    physics().simulation().gatherFooting(reach_, chassis_, wheels_[0]->object().layer, footing_);
}

}  // namespace engine
