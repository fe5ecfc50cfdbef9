// The wheel that is seen. It rolls, steers and rides the spring as its collider does, whose object
// has the same parent. Only the picture needs it, so it turns only for a frame that is drawn, by
// the time since the last of those.
#pragma once

#include <optional>

#include "engine/physics/wheel_collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class RollingWheel : public Component {
public:
    explicit RollingWheel(WheelCollider& wheel) : wheel_(wheel) {}

    void beforeDrawing() override {
        const double now = gameClock().time();
        const double since = drawnAt_ ? now - *drawnAt_ : frameTime();
        drawnAt_ = now;
        const WheelCollider& wheel = *wheel_;
        if (!wheel.isOnGround()) return;
        rolled_ = wrap(rolled_ + wheel.rpm() / 60 * 360 * static_cast<float>(since), 360);
        object().setLocalPose({wheel.object().localPosition() - worldUp * wheel.hubDrop(),
                               fromAngles({rolled_, wheel.steerAngle, 0})});
    }

private:
    Ref<WheelCollider> wheel_;
    float rolled_ = 0;
    std::optional<double> drawnAt_;
};

}  // namespace game
