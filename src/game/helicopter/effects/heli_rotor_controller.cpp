/*
 * Other code sets the speed, and onFrame adds it up into an angle.
 */
#include "game/helicopter/effects/heli_rotor_controller.h"

#include "engine/scene/clock.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

// A negative speed becomes 0, so the rotor is not driven backwards.
void HeliRotorController::setRotarSpeed(float speed) {
    constexpr float fastest = 3000;
    _rotarSpeed = clamp(speed, 0, fastest);
}

void HeliRotorController::beforeFirstFrame() {
    OriginalRotate = anglesOf(object().localRotation());
    myHeli = findOn<HelicopterController>("Player");
    if (RotateAxis == Axis::Y) rotateDegree = OriginalRotate.y;
}

void HeliRotorController::onFrame() {
    if (myHeli && myHeli->IsCrashing) return;
    // Wrapping keeps the sum small: 350 plus 20 becomes 10.
    rotateDegree = wrap(rotateDegree + _rotarSpeed * frameTime() * CoefPale4, 360);
    // Starting from the original angles each time keeps the other two axes from drifting.
    Vec3 angles = OriginalRotate;
    angles[static_cast<int>(RotateAxis)] = rotateDegree;
    object().setLocalRotation(fromAngles(angles));
}

}  // namespace game
