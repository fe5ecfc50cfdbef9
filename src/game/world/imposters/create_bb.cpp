/*
 * Takes one picture at the start: the main camera is framed on the object's bounds without
 * perspective, draws at once, and the screenshot is cropped to the picture's size and handed to
 * onPicture.
 */
#include "game/world/imposters/create_bb.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/routine.h"

namespace game {

// Without a mesh there are no bounds to frame, and the camera is left alone.
void CreateBB::beforeFirstFrame() {
    if (objectToRender && objectToRender->get<MeshView>()) startRoutine(photograph());
}

Routine CreateBB::photograph() {
    const Ref<Camera> camera = findMainCamera();
    frame(*camera);
    co_await nextFrame();
    graphics().renderNow(*camera);
    const Image screen = graphics().screenshot();
    Image picture(imageWidth, imageHeight);
    // The offset makes the last rows of both images coincide: for a screen 600 high and a picture
    // of 128 it is -472, so row 472 lands on row 0.
    picture.paste(screen, 0, imageHeight - screen.height());
    if (onPicture) onPicture(picture);
}

void CreateBB::frame(Camera& camera) const {
    constexpr float margin = 1.01f, lift = 0.05f;
    const Bounds bounds = objectToRender->get<MeshView>()->bounds();
    const float halfHeight = std::max(bounds.size().x, bounds.size().y) / 2 * margin;
    // Bounds from z -2 to 2 put the eye at -5 and the far plane 17 away, which is 10 beyond the
    // object's back.
    const Vec3 eye(bounds.centre().x, bounds.centre().y + lift * halfHeight, 2 * bounds.low.z - 1);
    const Vec2 share = Vec2(imageWidth, imageHeight) / camera.targetSize();
    camera.object().setPosition(eye);
    camera.viewport = {0, 0, share.x, share.y};
    camera.lens.orthographic = true;
    camera.lens.halfHeight = halfHeight;
    camera.lens.nearPlane = 0.5f;
    camera.lens.farPlane = 10 - eye.z + bounds.high.z;
}

}  // namespace game
