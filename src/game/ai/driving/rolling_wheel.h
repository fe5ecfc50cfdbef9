// The wheel that is seen. It rolls, steers and rides the spring as its collider does, whose object
// has the same parent.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class RollingWheel : public Component {
public:
    explicit RollingWheel(WheelCollider& wheel) : wheel_(wheel) {}

    void afterFrame() override {
        const WheelCollider& wheel = *wheel_;
        if (!wheel.isOnGround()) return;
        rolled_ = wrap(rolled_ + wheel.rpm() / 60 * 360 * frameTime(), 360);
        object().setLocalPose({wheel.object().localPosition() - worldUp * wheel.hubDrop(),
                               fromAngles({rolled_, wheel.steerAngle, 0})});
    }

private:
    Ref<WheelCollider> wheel_;
    float rolled_ = 0;
};

}  // namespace game
