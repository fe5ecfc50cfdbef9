/*
 * Turns drags into pitch and heading, and places the camera from them. dragOrbit should come
 * before placeOnOrbit in a frame, because it decides whether the camera drifts and in which
 * direction.
 */
#include "game/menus/garage/garage_orbit.h"

#include "engine/scene/clock.h"
#include "engine/ui/interface.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float driftSpeed = 10;
constexpr float pitchShare = -0.5f;

}  // namespace

void GarageOrbit::startOrbit() {
    rotateView.y = static_cast<float>(OrrinUtils::nbRandom(360));
}

// The first argument is pitch and the second heading. A purely vertical drag has no heading part,
// so it leaves the direction of drift as it was.
void GarageOrbit::RotateView(float dx, float dy) {
    if (dy != 0) lastSens = sign(dy);
    rotateView.x = clamp(rotateView.x + dx, minAngle.x, minAngle.y);
    rotateView.y += dy;
}

void GarageOrbit::dragOrbit(const Pointer& pointer) {
    if (pointer.pressed && !userInterface().isPointerOnControl()) {
        leftClick = true;
        // Starting from the press itself makes the first turn zero, so the view doesn't jump.
        previous_ = pointer.position;
    }
    if (!pointer.held) leftClick = false;
    if (!leftClick) return;
    const Vec2 turn = (pointer.position - previous_) * TOUCH_SCALE_FACTOR;
    // A drag of 100 pixels to the right adds 10 degrees of heading; 100 upwards takes 5 off the
    // pitch.
    if (previous_.y != 0) RotateView(turn.y * pitchShare, turn.x);
    previous_ = pointer.position;
}

void GarageOrbit::placeOnOrbit(Object& camera) {
    if (!leftClick) rotateView.y += frameTime() * driftSpeed * lastSens;
    // The slope of AngleDefault is built into the direction, and the pitch of rotateView comes on
    // top of it.
    const Vec3 backwardUp = unit(Vec3(0, std::sin(toRadians(AngleDefault)), -1));
    camera.setPosition(Target + fromAngles(rotateView) * backwardUp * DistanceDefault);
    camera.lookAt(Target);
}

}  // namespace game
