// Spins a rotor of the player's helicopter about one of its own axes, at the speed that the flight
// model gives it. In a crash it stops where it is.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;

class HeliRotorController : public Component {
public:
    enum class Axis { X, Y, Z };

    explicit HeliRotorController(Axis axis = Axis::Y) : RotateAxis(axis) {}

    Axis RotateAxis;
    float CoefPale4 = 1;  // a factor on the speed

    // Degrees a second.
    float RotarSpeed() const { return _rotarSpeed; }
    void setRotarSpeed(float speed);

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    Ref<HelicopterController> myHeli;
    Vec3 OriginalRotate{0};
    float _rotarSpeed = 0;
    float rotateDegree = 0;
};

}  // namespace game
