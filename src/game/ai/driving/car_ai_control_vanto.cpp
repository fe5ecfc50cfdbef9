/*
 * Steers a car at a target by making one call to its controller in each step: Move with a steering
 * input and a pedal, or Hold when there is no target or driving is off. The steering comes from
 * the target's place in the car's own frame, the pedal from the gap between the present speed and
 * one lowered by caution.
 */
#include "game/ai/driving/car_ai_control_vanto.h"

#include "engine/render/stock_textures.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

constexpr float differentWanders = 100;
constexpr int noisePeriod = 256;

// Of the top speed; any slower, the velocity says little about where the car is going.
constexpr float underWayShare = 0.1f;

}  // namespace

void CarAIControlVanto::SetTarget(Object& newTarget) {
    target = newTarget;
    driving = true;
}

void CarAIControlVanto::onCreate() {
    carController = object().get<CarControllerVanto>();
    body_ = object().get<Body>();
    randomPerlin = rulesRandom().between(0.0f, differentWanders);
}

void CarAIControlVanto::onStep() {
    CarControllerVanto& car = *carController;
    if (!target || !driving) return car.Hold();

    // Maps the noise from 0..1 to -1..1: 0.75 with a distance of 3 aims 1.5 metres to the target's
    // right.
    const float aside = (2 * wander(lateralWanderSpeed) - 1) * lateralWanderDistance;
    const Vec3 aim = object().pose().toOwn(target->position() + target->right() * aside);
    // At a sensitivity of 0.05, 10 degrees off gives half lock and 20 or more gives full lock.
    const float steering = clamp(toDegrees(std::atan2(aim.x, aim.z)) * steerSensitivity, -1, 1);
    // Rolling backwards, a car swings its nose the other way, so the steering is reversed with the
    // speed.
    car.Move(steering * sign(car.CurrentSpeed), pedal());
    if (stopWhenTargetReached && length(aim) < reachTargetThreshold) driving = false;
}

float CarAIControlVanto::caution() const {
    if (brakeCondition == BrakeCondition::NeverBrake) return 0;
    const float spinning =
        fractionBetween(0, cautiousMaxAngle, length(body_->spin()) * cautiousAngularVelocityFactor);
    if (brakeCondition == BrakeCondition::TargetDistance) {
        const float left = distance(target->position(), object().position());
        // The range runs backwards so that caution grows as the target nears: with 100 as the
        // limit, 25 metres left gives 0.75.
        return std::max(spinning, fractionBetween(cautiousMaxDistance, 0, left));
    }
    const Vec3 velocity = body_->velocity();
    const bool underWay = length(velocity) > underWayShare * carController->maxSpeed;
    const float bend = angleBetween(target->forward(), underWay ? velocity : object().forward());
    return std::max(spinning, fractionBetween(0, cautiousMaxAngle, bend));
}

float CarAIControlVanto::pedal() const {
    const float desired = carController->maxSpeed * lerp(1, cautiousSpeedFactor, caution());
    const float lacking = desired - carController->CurrentSpeed;
    const float steady =
        clamp(lacking * (lacking < 0 ? brakeSensitivity : accelSensitivity), -1, 1);
    // The wander only weakens the pedal: an amount of 0.1 scales it by 0.9 to 1.
    return steady * lerp(1 - accelWanderAmount, 1, wander(accelWanderSpeed));
}

// Drifts smoothly between 0 and 1.
float CarAIControlVanto::wander(float speed) const {
    return tilingNoise(Vec2(gameTime() * speed, randomPerlin) / float{noisePeriod}, noisePeriod, 1);
}

}  // namespace game
