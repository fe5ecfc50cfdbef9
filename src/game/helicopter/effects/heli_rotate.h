// Plain spinners, for the rotors of other helicopters and for scenery: HeliRotateX, HeliRotateY and
// HeliRotateZ turn their object about that axis of its own. Speeds are in degrees a second.
#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

template <int axis, int speedPerThrust>
class HeliRotate : public Component {
public:
    explicit HeliRotate(float speed = 400) : rotationSpeedInit(speed), rotationSpeed(speed) {}

    float rotationSpeedInit;
    float rotationSpeed;

    // From a thrust, on top of the speed that it started with.
    void setSpeed(float one) { rotationSpeed = one * speedPerThrust + rotationSpeedInit; }
    void setSpeedAbs(float one) { rotationSpeed = one; }
    float getSpeed() const { return rotationSpeed; }

    void beforeFirstFrame() override { rotationSpeed = rotationSpeedInit; }

    void onFrame() override {
        Vec3 turn(0);
        turn[axis] = rotationSpeed * frameTime();
        object().turnBy(turn);
    }
};

using HeliRotateX = HeliRotate<0, 200>;
using HeliRotateY = HeliRotate<1, 200>;
using HeliRotateZ = HeliRotate<2, 150>;

}  // namespace game
