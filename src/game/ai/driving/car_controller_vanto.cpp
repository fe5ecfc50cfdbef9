/*
 * Runs a car for one physics step through Move or Hold. Each first settles the pedal and the
 * reversing flag, then respond measures the speed, picks the gear, drives the wheels and works out
 * the revs, in that order because each stage reads what earlier ones left. The gear is chosen
 * before the wheels are visited, so it goes by the skid and wheel revs averaged in the step
 * before.
 */
#include "game/ai/driving/car_controller_vanto.h"

#include "engine/scene/clock.h"

namespace game {
namespace {

constexpr float smallSpeedShare = 0.05f;
// Metres a second. Slower, a car is standing, and the downforce it would get, a few hundredths of
// a newton, would only keep its body awake.
constexpr float standingSpeed = 0.05f;

// Rises fast from 0 and levels out at 1.
float curved(float factor) {
    return 1 - square(1 - factor);
}

float gearBoundary(float even, float bias) {
    const auto cube = [](float value) { return value * value * value; };
    // A bias of 0.5 keeps the gears even. With 0.2, an even boundary of 0.4 is drawn 0.6 of the
    // way to its cube, 0.064, and lands near 0.2.
    return bias < 0.5f ? lerp(even, cube(even), 1 - 2 * bias)
                       : lerp(even, 1 - cube(1 - even), 2 * bias - 1);
}

}  // namespace

void CarControllerVanto::onCreate() {
    body_ = object().get<Body>();
    wheels = object().findAllBelow<WheelVanto>();
    // One boundary more than there are gears, so that the top gear also has an upper end to look
    // up.
    for (int gear = 0; gear <= NumGears(); ++gear) {
        gearDistribution.push_back(
            gearBoundary(1.0f * gear / NumGears(), advanced.gearDistributionBias));
    }
    smallSpeed = smallSpeedShare * maxSpeed;
    maxReversingSpeed = maxSpeed * advanced.reversingSpeedFactor;
}

void CarControllerVanto::onEnable() {
    body_->setCentreOfMass(worldUp * adjustCentreOfMass);
}

void CarControllerVanto::Move(float steerInput, float accelBrakeInput) {
    // An immobilized car gets a pedal of 0: its drive fades out and no brake is applied, but it
    // still steers.
    readPedal(immobilized ? 0 : accelBrakeInput);
    respond(steerInput);
}

void CarControllerVanto::Hold() {
    brakeFully();
    respond(0);
}

void CarControllerVanto::respond(float steerInput) {
    measureSpeed();
    changeGear();
    driveWheels(steerInput);
    if (anyOnGround && std::abs(CurrentSpeed) > standingSpeed)
        body_->applyForce(-worldUp * curvedSpeedFactor * advanced.downForce, Axes::own);
    measureRevs();
    if (!anyOnGround && preserveDirectionWhileInAir) alignWithFlight();
}

void CarControllerVanto::brakeFully() {
    reversing = false;
    BrakeInput = 1;
    targetAccelInput = 0;
    AccelInput = moveToward(AccelInput, 0, advanced.accelChangeSmoothing * stepTime);
}

void CarControllerVanto::readPedal(float pedal) {
    // The pedal brakes while the car still rolls against it. With a smallSpeed of 3, a pedal of -1
    // brakes at 10 metres a second and reverses at 2. The speed is the one measured in the step
    // before.
    const bool brakes = pedal > 0 ? CurrentSpeed <= -smallSpeed : CurrentSpeed > smallSpeed;
    reversing = pedal <= 0 && !brakes;
    BrakeInput = brakes ? std::abs(pedal) : 0;
    targetAccelInput = brakes ? 0 : pedal;
    AccelInput = moveToward(AccelInput, targetAccelInput, advanced.accelChangeSmoothing * stepTime);
}

void CarControllerVanto::measureSpeed() {
    CurrentSpeed = dot(body_->velocity(), object().forward());
    SpeedFactor =
        fractionBetween(0, reversing ? maxReversingSpeed : maxSpeed, std::abs(CurrentSpeed));
    // Zero in reverse, which leaves the full steering angle and rate and gives no downforce.
    curvedSpeedFactor = reversing ? 0 : curved(SpeedFactor);
}

void CarControllerVanto::changeGear() {
    if (!reversing) {
        // In reverse the gear stays as it was. Shifting up waits until the wheels grip, and the
        // limit on GearNum keeps the lookup of the next boundary within the list.
        if (SpeedFactor < gearDistribution[GearNum] && GearNum > 0) --GearNum;
        const bool grips = AvgSkid < advanced.skidGearLockFactor;
        if (SpeedFactor > gearDistribution[GearNum + 1] && grips && GearNum < NumGears() - 1)
            ++GearNum;
    }
    const float withinGear = fractionBetween(
        gearDistribution[GearNum], gearDistribution[GearNum + 1], std::abs(AvgPowerWheelRpmFactor));
    GearFactor = lerp(GearFactor, withinGear, advanced.gearFactorSmoothing * stepTime);
}

void CarControllerVanto::driveWheels(float steerInput) {
    AvgPowerWheelRpmFactor = AvgSkid = 0;
    anyOnGround = false;
    int powered = 0;
    for (const Ref<WheelVanto>& each : wheels) {
        const WheelVanto& wheel = *each;
        WheelCollider& collider = *wheel.wheelCollider;
        if (wheel.steerable) collider.steerAngle = steer(steerInput);
        if (wheel.powered) {
            collider.motorTorque = motorTorque();
            // A MaxRpm of 0, as a maxSpeed of 0 would give, is left out rather than divided by.
            if (wheel.MaxRpm > 0) AvgPowerWheelRpmFactor += wheel.Rpm / wheel.MaxRpm;
            ++powered;
        }
        collider.brakeTorque = BrakeInput * brakePower;
        AvgSkid += wheel.SkidFactor / static_cast<float>(wheels.size());
        anyOnGround = anyOnGround || wheel.OnGround;
    }
    if (powered > 0) AvgPowerWheelRpmFactor /= static_cast<float>(powered);
}

// Each steerable wheel moves the shared angle on by a step of its own.
float CarControllerVanto::steer(float steerInput) {
    float rate = steeringResponseSpeed * lerp(1, maxSpeedSteerResponse, curvedSpeedFactor);
    // The lock narrows with speed: by default from 28 degrees at a standstill to 6.44 at top
    // speed.
    const float limit = maxSteerAngle * lerp(1, maxSpeedSteerAngle, curvedSpeedFactor);
    if (steerInput == 0) rate *= advanced.steeringCorrection;
    if (sign(steerInput) != sign(CurrentSteerAngle))
        rate *= advanced.oppositeLockSteeringCorrection;
    CurrentSteerAngle = moveToward(CurrentSteerAngle, limit * steerInput, rate * stepTime);
    return CurrentSteerAngle;
}

float CarControllerVanto::motorTorque() const {
    // Just below top speed minTorque still pulls; at top speed the drive drops to nothing, which
    // keeps the motor from pushing the car further.
    const float least = SpeedFactor < 1 ? minTorque : 0;
    return lerp(maxTorque, least, reversing ? SpeedFactor : curvedSpeedFactor) * AccelInput;
}

void CarControllerVanto::measureRevs() {
    const float gear = 1.0f * GearNum / NumGears();
    // Each gear sweeps its own range of revs, higher in higher gears. With five gears and a
    // boundary of 0.8, the first runs from 0 to 0.8 and the last from 0.768 to 0.96.
    const float low = advanced.revRangeBoundary * curved(gear);
    const float high = gear + (1 - gear) * advanced.revRangeBoundary;
    RevsFactor = lerp(low, high, GearFactor);
}

void CarControllerVanto::alignWithFlight() {
    // Near a standstill the velocity gives no dependable direction to face.
    if (length(body_->velocity()) <= smallSpeed) return;
    object().setRotation(slerp(object().rotation(), facing(body_->velocity()), stepTime));
    body_->setSpin(lerp(body_->spin(), Vec3(0), stepTime));
}

}  // namespace game
