/*
 * Turns a chassis description into a working car object. addTo must come first, since it makes the
 * body and the four wheel colliders that the solid tyres and the lane driver then look up on the
 * car. Sizes, torques and steering are derived from the chassis, so one set of rules fits small
 * and large vehicles.
 */
#include "content/vehicles/chassis.h"

#include "engine/physics/collider.h"
#include "game/ai/driving/rolling_wheel.h"
#include "game/ai/driving/solid_tyres.h"
#include "game/ai/traffic/dump_away.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr float groundClearance = 0.35f;
constexpr float lowCentreOfMass = 0.25f;

// The corners of the car, in the order of wheelNames.
const Vec3 corners[] = {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};

void addWheel(Object& car, const Chassis& chassis, std::size_t corner) {
    const WheelDef def{.radius = chassis.hub.y};
    // The mount sits above the hub by the travel that is left once the spring has sagged under its
    // quarter of the weight, so the resting wheel is level with the hub. Were travel 0.3 and
    // stiffness 25, the sag would be about 0.1 and the drop 0.2. Mass cancels out, as stiffness is
    // taken per kilogram.
    const float restingDrop = def.suspensionTravel - gravity / (def.stiffness * std::size(corners));
    const Vec3 hub = chassis.hub * corners[corner];
    Object& mount = car.addChild(wheelNames[corner], {hub + worldUp * restingDrop});
    mount.layer = layers::debris;  // it rolls on scenery alone, and so never climbs another car
    WheelCollider& collider = mount.add<WheelCollider>(def);

    const std::optional<Model>& model = hub.x > 0 ? chassis.rightWheel : chassis.leftWheel;
    // A tracked vehicle has no wheel models, but it still rides on the four colliders made above.
    if (!model) return;
    Object& wheel = car.addChild("Wheel", {hub});
    wheel.add<MeshView>(*model);
    wheel.add<RollingWheel>(collider);
}

CarTunables tunablesOf(const Chassis& chassis, float topSpeed) {
    // The torque on each wheel that gives the car one metre a second squared.
    const float leverage = chassis.mass * chassis.hub.y / std::size(corners);
    return {.maxSteerAngle = 42,
            .maxSpeedSteerAngle = 1,  // lanes lower the top speed just where the bends are tight
            .maxSpeed = topSpeed,
            .maxTorque = 8 * leverage,
            .minTorque = 5 * leverage,
            .brakePower = 18 * leverage,
            .adjustCentreOfMass = lowCentreOfMass,
            .advanced = {.downForce = chassis.mass}};
}

}  // namespace

Chassis::Chassis(const Coachwork& coachwork, float kilograms)
    : size(coachwork.size), hub(coachwork.hub()), mass(kilograms), body(bodyModel(coachwork)) {
    if (coachwork.isTracked) return;
    rightWheel = wheelModel(coachwork, true);
    leftWheel = wheelModel(coachwork, false);
}

MeshView& Chassis::addTo(Object& car) const {
    MeshView& view = car.add<MeshView>(body);
    car.add<Body>({.mass = mass,
                   .centreOfMass = worldUp * lowCentreOfMass,
                   .drag = 0.05f,
                   .angularDrag = 0.5f});
    // The box reaches from the clearance up to the roof: at a height of 1.5 it is 1.15 tall,
    // centred at 0.925. The gap below leaves room for the suspension to move.
    car.add<Collider>({.shape = BoxShape{size - worldUp * groundClearance},
                       .centre = worldUp * (size.y + groundClearance) / 2.0f,
                       .friction = 0.6f});
    for (std::size_t corner = 0; corner < std::size(corners); ++corner)
        addWheel(car, *this, corner);
    return view;
}

void Chassis::addSolidTyres(Object& car) const {
    Object& tyres = car.addChild("Tyres");
    tyres.layer = layers::debris;  // as the wheels, it lies on scenery alone
    Collider& solid =
        tyres.add<Collider>({.shape = BoxShape{{size.x, groundClearance, 2 * (hub.z + hub.y)}},
                             .centre = worldUp * groundClearance / 2.0f,
                             .friction = 0.8f});
    // Off at first, because the sprung wheels carry the car until then.
    solid.setEnabled(false);
    car.add<SolidTyres>(*car.findChild(wheelNames[0])->get<WheelCollider>(), solid);
}

TrafficCar& Chassis::addLaneDriver(Object& car, float topSpeed) const {
    for (const Ref<WheelCollider>& collider : car.findAllBelow<WheelCollider>()) {
        WheelVanto& wheel = collider->object().add<WheelVanto>();
        wheel.powered = true;
        // Front wheels are those with a positive z, as set by corners.
        wheel.steerable = collider->object().localPosition().z > 0;
    }
    car.add<CarControllerVanto>(tunablesOf(*this, topSpeed));

    // The lanes' own speed limits slow it for the bends. A long car needs more lock for each.
    CarAIControlVanto& driver =
        car.add<CarAIControlVanto>({.brakeCondition = BrakeCondition::NeverBrake,
                                    .steerSensitivity = 0.014f * hub.z,
                                    .accelSensitivity = 0.6f,
                                    .lateralWanderDistance = 0.5f,
                                    .driving = true});
    TrafficCar& follower = car.add<TrafficCar>();
    follower.aiControl = driver;
    follower.changeDistance = 2.5f + hub.z + topSpeed / 20;
    follower.changeMaxSpeed = true;
    return follower;
}

}  // namespace content
