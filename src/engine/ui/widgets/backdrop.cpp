/*
 * Sets a unit square at half the far plane's distance from the camera and stretches it over the
 * view. The pose is worked out once in onCreate, which needs a camera on an object above, while
 * queue fits the picture to the view it is given each time.
 */
#include "engine/ui/widgets/backdrop.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float shareOfFarPlane = 0.5f;

SharedMesh unitSquare() {
    Mesh square;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        square.addVertex({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv});
    square.addQuad(0, 1, 2, 3);
    return share(std::move(square));
}

}  // namespace

Backdrop::Backdrop()
    : MeshView(unitSquare(), makeMaterial({.shading = Shading::unlit, .fogged = false})) {}

void Backdrop::onCreate() {
    const View view = object().findAbove<Camera>()->view();
    const float distance = shareOfFarPlane * view.lens().farPlane;
    // The pixel size over its height is the aspect ratio and 1, so a 1600 by 800 view that is 10
    // high at this distance gives 20 by 10.
    const Vec2 size = view.sizeInPixels() / view.sizeInPixels().y * view.heightAt(distance);
    object().setLocalPose({.position = {0, 0, distance}, .scale = Vec3(size, 1)});
}

void Backdrop::queue(DrawQueue& queue, const View& view, float reach) {
    if (!picture) return;
    const Vec2 scales = view.sizeInPixels() / picture.size();
    // The larger scale covers the view, and the other direction is cropped. For an 800 by 800
    // picture in a 1600 by 800 view the scales are 2 and 1, so the tiling is (1, 0.5) and the
    // offset (0, 0.25): the middle half of its height shows.
    const float scale = std::max(scales.x, scales.y);
    Material& surface = ownMaterial();
    surface.texture = picture.texture(scale);
    surface.tiling = scales / scale;
    surface.offset = (Vec2(1) - surface.tiling) / 2.0f;
    MeshView::queue(queue, view, reach);
}

}  // namespace engine
