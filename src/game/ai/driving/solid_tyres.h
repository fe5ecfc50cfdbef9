// A car's body stands clear of the road while its wheels carry it. Once a wheel is switched off, as
// when the car is thrown aside, nothing would hold the body up and it would sink to its bottom,
// with the wheels half in the ground. Then its tyres become solid instead, and it lies on them.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "game/prelude.h"

namespace game {

class SolidTyres : public Component {
public:
    SolidTyres(WheelCollider& wheel, Collider& tyres) : wheel_(wheel), tyres_(tyres) {}

    void onStep() override {
        if (wheel_->isEnabled()) return;
        tyres_->setEnabled(true);
        setEnabled(false);
    }

private:
    Ref<WheelCollider> wheel_;
    Ref<Collider> tyres_;
};

}  // namespace game
