/*
 * A drawable is seen when it runs, the camera's reach on its layer is not negative and its own
 * isInView agrees; isSeen asks this of the running cameras.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace engine {

bool Drawable::isSeen() const {
    return std::ranges::any_of(Camera::all(), [this](const Camera& camera) {
        return camera.isRunning() && camera.reachOn(object().layer) >= 0 &&
               isSeenBy(camera, camera.view());
    });
}

bool Drawable::isSeenBy(const Camera& camera, const View& view) const {
    if (!isRunning()) return false;
    const float reach = camera.reachOn(object().layer);
    return reach >= 0 && isInView(camera, view, reach);
}

}  // namespace engine
