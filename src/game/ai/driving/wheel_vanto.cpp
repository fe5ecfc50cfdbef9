/*
 * Turns the motion of the car into slip, and the slip into the grip of the wheel's collider, then
 * measures the revs, skid and spring that the controller and the next step read. The spring comes
 * last, so grip and skid go by the compression and ground contact of the step before. The
 * references and base grips gathered in beforeFirstFrame must be in place before a step runs.
 */
#include "game/ai/driving/wheel_vanto.h"

#include "engine/physics/ground_probe.h"
#include "engine/scene/clock.h"
#include "game/ai/driving/car_controller_vanto.h"

namespace game {
namespace {

constexpr float spinoutPerDegree = 0.01f;
constexpr float unloadedGripRoot = 0.6f;
constexpr float skidPerSpeed = 0.05f;
constexpr float skidDeadZone = 0.1f;
constexpr float skidRate = 2;
constexpr float degreesPerSecondPerRpm = 6;

// Slip sets in at once and dies away slowly.
float lingering(float current, float target) {
    return target > current ? target : lerp(current, target, stepTime);
}

}  // namespace

void WheelVanto::beforeFirstFrame() {
    OnGround = true;
    car = object().parent()->get<CarControllerVanto>();
    wheelCollider = object().get<WheelCollider>();
    if (wheelModel) object().setPosition(wheelModel->position());
    // The base grips are kept because setGrip overwrites the collider's own; scaling those instead
    // would compound from step to step.
    sidewaysStiffness = wheelCollider->sidewaysGrip;
    forwardStiffness = wheelCollider->forwardGrip;
    MaxRpm = rpmAt(car->maxSpeed);
    rb = wheelCollider->body();
    if (!skidTrailsDetachedParent)
        skidTrailsDetachedParent = createObject("Skid Trails - Detached");
}

void WheelVanto::onStep() {
    if (!disabledFix) return;
    measureSlip();
    setGrip();
    measureRpm();
    if (OnGround) measureSkid();
    spinAngle += Rpm * degreesPerSecondPerRpm * stepTime;
    measureSpring();
}

float WheelVanto::rpmAt(float speed) const {
    // Turns a second, times 60: a radius of 0.5 at 31.4 metres a second makes 10 turns a second,
    // or 600 rpm.
    return speed / (2 * pi * wheelCollider->def().radius) * 60;
}

void WheelVanto::measureSlip() {
    const float pace = car->SpeedFactor;
    const float sideways = std::abs(dot(rb->velocity(), object().right()));
    const float slide = sideways * slideThreshold * lerp(0.5f, 1, pace);
    sideSlideFactor = lingering(sideSlideFactor, fractionBetween(0, car->maxSpeed, slide));

    // Spin weighs half as much at top speed: 100 degrees a second counts fully at a standstill,
    // but takes 200 at full pace.
    const float spin =
        clamp01(toDegrees(length(rb->spin())) * spinoutPerDegree * lerp(1, 0.5f, pace));
    spinoutFactor = lingering(spinoutFactor, lerp(0, spin, pace + (powered ? car->AccelInput : 0)));

    const float calm = 1 - car->BurnoutTendency();
    // Burnout sets in above the calm share of the torque. With a tendency of 0.2, a share of 0.8
    // gives 0 and full torque gives 0.25.
    burnoutFactor = powered ? (wheelCollider->motorTorque / car->maxTorque - calm) / calm : 0;
}

void WheelVanto::setGrip() {
    const float burnoutGrip = lerp(1, 1 - car->BurnoutSlipEffect(), burnoutFactor);
    const float spinoutGrip = lerp(1, 1 - car->SpinoutSlipEffect(), spinoutFactor);
    const float sideSlideGrip = lerp(1, 1 - car->SideSlideEffect(), sideSlideFactor);
    // Sideways grip suffers from the worst of the three slips, forward grip from burnout alone.
    minGrip = std::min({burnoutGrip, spinoutGrip, sideSlideGrip});

    // A compression of 0.4 leaves the grip unchanged; an unloaded spring leaves 0.36 of it.
    const float load = square(springCompression + unloadedGripRoot);
    wheelCollider->sidewaysGrip = sidewaysStiffness * minGrip * load;
    wheelCollider->forwardGrip = forwardStiffness * burnoutGrip * load;
}

void WheelVanto::measureRpm() {
    const float burnoutRpm = rpmAt(car->maxSpeed * car->BurnoutTendency());
    Rpm = wheelCollider->rpm();
    if (burnoutRpm > Rpm) Rpm = lerp(Rpm, burnoutRpm, burnoutFactor);
}

void WheelVanto::measureSkid() {
    const float sliding =
        std::max(sideSlideFactor, spinoutFactor) * length(rb->velocity()) * skidPerSpeed;
    // Stretches the scale so that slight slip, below about 0.09, counts as none while 1 stays 1.
    const float skid = std::max(2 * burnoutFactor, sliding) * (1 + skidDeadZone) - skidDeadZone;
    SkidFactor = moveToward(SkidFactor, clamp01(skid), skidRate * stepTime);
}

void WheelVanto::measureSpring() {
    const WheelDef& def = wheelCollider->def();
    const float travel = def.suspensionTravel;
    // Whatever the wheel can roll on holds it up: a road, a deck or a rock, but never a trigger.
    const Ray ray{object().position(), -object().up(), travel + def.radius};
    const auto hit = groundUnder(ray, *rb, object().layer);
    OnGround = hit.has_value();
    // With a radius of 0.3 and travel of 0.2, ground 0.4 away gives -0.1, a compression of 0.25.
    // With no ground the spring hangs at full length, a compression of 0.
    suspensionSpringPos = hit ? def.radius - hit->distance : -travel;
    springCompression = fractionBetween(-travel, travel, suspensionSpringPos);
    // Cleared here because measureSkid is skipped off the ground and would leave the last skid
    // standing.
    if (!hit) SkidFactor = 0;
}

}  // namespace game
