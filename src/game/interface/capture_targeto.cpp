/*
 * Projects the target into the camera's view and places the marker by its offset from the canvas's
 * centre.
 */
#include "game/interface/capture_targeto.h"

namespace game {

void captureTargeto::afterFrame() {
    if (!WorldObject || !Cam) return;
    const Vec2 inView(Cam->toViewport(WorldObject->drawnPose().position));
    UI_Element->setLocalPosition(Vec3((inView - 0.5f) * CanvasRect->size(), 0));
}

}  // namespace game
