#include "game/world/decoration/movers.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"

namespace game {

void Muehlenrad::onFrame() {
    constexpr float speed = 10;
    object().turnBy({0, 0, speed * frameTime()});
}

void RotateY::beforeFirstFrame() {
    rotationSpeedInit = 500;
    rotation = {0, rotationSpeedInit, 0};
}

void RotateY::onFrame() {
    object().turnBy(rotation * frameTime());
}

void SinRotate::onFrame() {
    timeX += frameTime() * HzX;
    if (timeX > 2 * pi) timeX -= 2 * pi;
    Vec3 angles = anglesOf(object().localRotation());
    angles.y = Init + std::sin(timeX) * DistX;
    object().setLocalRotation(fromAngles(angles));
}

void SinMovement::onStep() {
    object().setPosition(startPosition +
                         object().forward() * std::sin(gameTime() * speed) * magnitude);
}

void changeZ::beforeFirstFrame() {
    constexpr float depth = 0.53f;
    object().setLocalPosition({Vec2(object().localPosition()), depth});
}

void RotateObjectAround::onFrame() {
    constexpr float idleSpeed = -15;
    constexpr float movementPerPixel = 0.1f;
    const Pointer& pointer = input().pointer();
    ButtonDown = pointer.held;
    const float movement = pointer.movement.x * movementPerPixel;
    object().turnBy({0, ButtonDown ? -movement * SensitivityX : idleSpeed * frameTime(), 0});
}

}  // namespace game
