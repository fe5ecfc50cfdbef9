#include "game/ai/driving/kit_car.h"

#include "engine/scene/clock.h"

namespace game {
namespace {

constexpr float steeringRate = 180;  // degrees a second

}  // namespace

void KitCar::onCreate() {
    body_ = object().get<Body>();
    wheels_ = object().findAllBelow<WheelCollider>();
}

// The motor fades out over the last metre a second below its limit, and holds the car back above.
void KitCar::onStep() {
    steerAngle_ = moveToward(steerAngle_, steerInput * fullLock, steeringRate * stepTime);
    const float limit = lerp(topSpeed, std::min(cornerSpeed, topSpeed), std::abs(steerInput));
    const float drive = motorInput * clamp(limit - speed(), -1, 1) * acceleration;
    for (const Ref<WheelCollider>& wheel : wheels_) {
        const float leverage =
            body_->mass() * wheel->def().radius / static_cast<float>(wheels_.size());
        wheel->motorTorque = drive * leverage;
        wheel->brakeTorque = brakeInput * braking * leverage;
        if (wheel->object().localPosition().z > 0) wheel->steerAngle = steerAngle_;
    }
}

}  // namespace game
