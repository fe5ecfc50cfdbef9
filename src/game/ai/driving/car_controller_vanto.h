// The driving model of traffic and of most mission cars. It turns a steering input and one pedal
// into the torques and angles of the wheels, through an automatic gearbox. Speeds are in metres a
// second, angles in degrees; the default torques suit a car of 30 kg.
#pragma once

#include "game/ai/driving/wheel_vanto.h"

namespace game {

struct CarTunables {
    struct Advanced {
        // How much grip each kind of slip costs.
        float burnoutSlipEffect = 0.4f;
        float spinoutSlipEffect = 0.5f;
        float sideSlideEffect = 0.5f;
        float burnoutTendency = 0.2f;  // the top share of the torque, which spins the wheels

        float downForce = 30;
        int numGears = 5;
        float gearDistributionBias = 0.2f;  // below 0.5 the low gears are the short ones

        // How much faster the wheels come back to straight, and across to the other side.
        float steeringCorrection = 2;
        float oppositeLockSteeringCorrection = 4;

        float reversingSpeedFactor = 0.3f;
        float skidGearLockFactor = 0.1f;
        float accelChangeSmoothing = 2;
        float gearFactorSmoothing = 5;
        float revRangeBoundary = 0.8f;
    };

    float maxSteerAngle = 28;
    float steeringResponseSpeed = 200;
    // The shares of those two that are left at top speed.
    float maxSpeedSteerAngle = 0.23f;
    float maxSpeedSteerResponse = 0.5f;

    float maxSpeed = 60;
    float maxTorque = 35;  // at a standstill
    float minTorque = 10;  // near top speed
    float brakePower = 40;
    float adjustCentreOfMass = 0.25f;  // its height above the car's origin
    Advanced advanced;
    bool preserveDirectionWhileInAir = false;
};

class CarControllerVanto : public Component, public CarTunables {
public:
    using Definition = CarTunables;

    explicit CarControllerVanto(const CarTunables& tunables = {}) : CarTunables(tunables) {}

    std::vector<Ref<WheelVanto>> wheels;
    std::vector<float> gearDistribution;  // the speed factors at which the gears begin and end
    float smallSpeed = 0;                 // below this the pedal may change direction
    float maxReversingSpeed = 0;
    bool immobilized = false;

    // ---- What the last step made of it
    float CurrentSpeed = 0;  // along its nose
    float SpeedFactor = 0;
    float curvedSpeedFactor = 0;
    float CurrentSteerAngle = 0;
    float targetAccelInput = 0;
    float AccelInput = 0;
    float BrakeInput = 0;
    bool reversing = false;
    int GearNum = 0;
    float GearFactor = 0;
    float RevsFactor = 0;
    float AvgPowerWheelRpmFactor = 0;
    float AvgSkid = 0;
    bool anyOnGround = false;

    float MaxSpeed() const { return maxSpeed; }
    float MaxTorque() const { return maxTorque; }
    float MaxSteerAngle() const { return maxSteerAngle; }
    int NumGears() const { return advanced.numGears; }
    float BurnoutSlipEffect() const { return advanced.burnoutSlipEffect; }
    float BurnoutTendency() const { return advanced.burnoutTendency; }
    float SpinoutSlipEffect() const { return advanced.spinoutSlipEffect; }
    float SideSlideEffect() const { return advanced.sideSlideEffect; }

    // One physics step. Both inputs run from -1 to 1; a negative pedal brakes, then reverses.
    void Move(float steerInput, float accelBrakeInput);
    // One physics step on the brake alone, down to a standstill and there, so that the car is
    // still and its body may fall asleep.
    void Hold();

    void Immobilize() { immobilized = true; }
    void Reset() { immobilized = false; }

    void onCreate() override;
    void onEnable() override;

private:
    void readPedal(float pedal);
    void brakeFully();
    void respond(float steerInput);
    void measureSpeed();
    void changeGear();
    void driveWheels(float steerInput);
    float steer(float steerInput);
    float motorTorque() const;
    void measureRevs();
    void alignWithFlight();

    Ref<Body> body_;
};

}  // namespace game
