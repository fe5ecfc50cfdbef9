/*
 * Turns things by speed times frame time, so that the pace does not depend on the frame rate.
 */
#include "game/menus/display/spinners.h"

#include "engine/scene/clock.h"

namespace game {

void RotateYMenu::SetCarActive(int i) {
    const Ref<Object> cars[] = {Car1, Car2, Car3};
    if (i >= 0 && i < std::ssize(cars)) thisTransform = cars[i];
}

void RotateYMenu::onFrame() {
    thisTransform->turnBy(worldUp * rotationSpeedInit * frameTime());
}

void RotationWheel::onFrame() {
    // At 60 degrees a second, a frame of 0.02 s turns by 1.2 degrees. Multiplying on the right
    // makes the axis the object's own, and normalising stops the product from drifting away from
    // unit length.
    const Quat turn = glm::angleAxis(toRadians(speed * frameTime()), unit(direction));
    object().setLocalRotation(glm::normalize(object().localRotation() * turn));
}

// Replaces the defaults of RotationWheel, which are the x axis and a speed of 60.
RotationModel::RotationModel() {
    direction = worldUp;
    speed = 1;
}

}  // namespace game
