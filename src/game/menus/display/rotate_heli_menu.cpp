/*
 * Keeps a running angle for each rotor and, every frame, writes it into one axis of that rotor's
 * starting angles. Building the rotation anew from those angles keeps rounding errors from piling
 * up in it.
 */
#include "game/menus/display/rotate_heli_menu.h"

#include "engine/scene/clock.h"

namespace game {
namespace {

enum Axis { x, y, z };

// Changes the running angle in place: 359 degrees at speed 200 becomes 3 after a frame of 0.02 s.
float advance(float& angle, float speed) {
    return angle = wrap(angle + speed * frameTime(), 360);
}

// The angles are a copy, so the starting ones stay as they were. A rotor that is not set is
// skipped.
void turn(const Ref<Object>& rotor, Vec3 angles, Axis axis, float angle) {
    angles[axis] = angle;
    if (rotor) rotor->setLocalRotation(fromAngles(angles));
}

}  // namespace

void RotateHeliMenu::beforeFirstFrame() {
    OriginalRotate1 = anglesOf(transform1->localRotation());
    OriginalRotate2 = anglesOf(transform2->localRotation());
    rotateDegree1 = OriginalRotate1.y;
    rotateDegree3 = OriginalRotate3.y;
}

void RotateHeliMenu::onFrame() {
    const float mainSpeed = RotarSpeed1 * CoefPale1, tailSpeed = RotarSpeed2 * CoefPale2;
    turn(transform1, OriginalRotate1, y, advance(rotateDegree1, mainSpeed));
    // The running angle counts up either way; only the turn about z has its sign flipped.
    turn(transform2, OriginalRotate2, xRot ? x : z,
         advance(rotateDegree2, tailSpeed) * (xRot ? 1.0f : -1.0f));
    turn(transform3, OriginalRotate3, y, advance(rotateDegree3, mainSpeed));
    turn(transform4, OriginalRotate4, x, advance(rotateDegree4, tailSpeed));
}

}  // namespace game
