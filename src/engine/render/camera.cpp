/*
 * Converts between world, viewport and screen points, and tells how far a camera sees. The screen
 * conversions all go through `area`, so they hold for a camera that fills only part of its target.
 */
#include "engine/render/camera.h"

#include "engine/platform/device.h"

namespace engine {

View Camera::view() const {
    return {object().drawnPose(), lens, area().size()};
}

Rect Camera::area() const {
    const Vec2 size = targetSize();
    // On a target of 1280 by 720, a viewport of {0.5, 0, 0.5, 1} gives {640, 0, 640, 720}.
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x,
            viewport.height * size.y};
}

Vec2 Camera::targetSize() const {
    return target ? target->size() : device().screenSize();
}

float Camera::reachOn(int layer) const {
    if (!hasLayer(layers, layer)) return -1;
    const float limit = cullDistances[static_cast<std::size_t>(layer)];
    // Infinity sets no limit of its own, which leaves the far plane to decide.
    return limit > 0 ? limit : INFINITY;
}

Vec3 Camera::toScreen(Vec3 point) const {
    const Vec3 inViewport = toViewport(point);
    return {area().origin() + Vec2(inViewport) * area().size(), inViewport.z};
}

Sightline Camera::throughScreen(Vec2 screenPoint) const {
    // The inverse of `toScreen`: pixels become fractions of the viewport.
    return view().through((screenPoint - area().origin()) / area().size());
}

Ref<Camera> findMainCamera() {
    for (Camera& camera : Camera::all())
        if (camera.isRunning() && camera.object().tag == mainCameraTag) return camera;
    return {};
}

}  // namespace engine
