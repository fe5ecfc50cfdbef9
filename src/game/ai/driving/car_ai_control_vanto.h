// The driver of a CarControllerVanto. It heads for a target, slows where caution calls for it, and
// lets its aim and its foot wander a little, so that no two cars drive quite alike.
#pragma once

#include "game/ai/driving/car_controller_vanto.h"

namespace game {

// What makes a driver slow down, besides a car that spins.
enum class BrakeCondition { NeverBrake, TargetDirectionDifference, TargetDistance };

struct DriverTunables {
    BrakeCondition brakeCondition = BrakeCondition::TargetDistance;
    float cautiousSpeedFactor = 0.05f;  // the share of the top speed left at full caution
    float cautiousMaxAngle = 50;
    float cautiousMaxDistance = 100;
    float cautiousAngularVelocityFactor = 30;

    // Input for each degree, or metre a second, of error.
    float steerSensitivity = 0.05f;
    float accelSensitivity = 0.04f;
    float brakeSensitivity = 1;

    float lateralWanderDistance = 3;
    float lateralWanderSpeed = 0.1f;
    float accelWanderAmount = 0.1f;
    float accelWanderSpeed = 0.1f;

    bool driving = false;  // otherwise it brakes to a stop
    bool stopWhenTargetReached = false;
    float reachTargetThreshold = 2;
};

class CarAIControlVanto : public Component, public DriverTunables {
public:
    using Definition = DriverTunables;

    explicit CarAIControlVanto(const DriverTunables& tunables = {}) : DriverTunables(tunables) {}

    Ref<Object> target;
    Ref<CarControllerVanto> carController;
    float randomPerlin = 0;

    void SetTarget(Object& newTarget);

    void onCreate() override;
    void onStep() override;

private:
    float caution() const;
    float pedal() const;
    float wander(float speed) const;

    Ref<Body> body_;
};

}  // namespace game
