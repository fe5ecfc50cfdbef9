// A simple car with three inputs, for missions' runaway cars and for a player who drives. All the
// wheel colliders below it drive and brake; those ahead of its origin steer. It is tuned in metres
// and seconds rather than torques, so that it handles alike at any mass.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

struct KitCarTunables {
    float topSpeed = 20;
    float cornerSpeed = 8;  // what the motor gives at full lock
    float acceleration = 7;
    float braking = 12;
    float fullLock = 35;  // degrees
};

class KitCar : public Component, public KitCarTunables {
public:
    using Definition = KitCarTunables;

    explicit KitCar(const KitCarTunables& tunables = {}) : KitCarTunables(tunables) {}

    float motorInput = 0;  // 0 to 1
    float steerInput = 0;  // -1 to 1, positive to the right
    float brakeInput = 0;  // 0 to 1

    // Along its nose.
    float speed() const { return dot(body_->velocity(), object().forward()); }

    void onCreate() override;
    void onStep() override;

private:
    Ref<Body> body_;
    std::vector<Ref<WheelCollider>> wheels_;
    float steerAngle_ = 0;
};

}  // namespace game
