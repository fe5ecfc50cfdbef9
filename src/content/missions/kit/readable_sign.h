// Keeps a sign that faces the camera, such as a pad's, readable at every distance of the main
// camera. It is whole and at its own size at `wholeAt`. From further it grows so as to look as
// large as from there, up to `mostGrowth` times, and fades out before its views leave it out at
// their visible distance. Nearer it fades out too: beside the pad, where the helicopter lands and
// takes off, it would hang large over the view, cut off at the screen's top. So does it wherever
// its top nears that edge, as when the helicopter stands facing the pad from close by.
#pragma once

#include "content/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"

namespace content {

class ReadableSign : public Component {
public:
    std::vector<Ref<MeshView>> views;
    float goneWithin = 25;
    float wholeAt = 45;
    float mostGrowth = 3;
    float wholeWithin = 210;
    float goneBeyond = 250;

    void onFrame() override {
        if (!camera_) camera_ = findMainCamera();
        if (!camera_) return;
        const float away = distance(object().position(), camera_->object().position());
        object().setLocalScale(Vec3(std::clamp(away / wholeAt, 1.0f, mostGrowth)));
        float opacity =
            smoothStep(goneWithin, wholeAt, away) * (1 - smoothStep(wholeWithin, goneBeyond, away));
        if (opacity > 0) opacity *= clearOfTheTop(camera_->view());
        for (const Ref<MeshView>& view : views) {
            if (view) view->opacity = opacity;
        }
    }

private:
    // The share of the screen's height, from the bottom, above which it begins to fade.
    static constexpr float fadesAbove = 0.9f;

    // 1 while the top of the sign is well within the screen, and 0 once it reaches the edge.
    float clearOfTheTop(const View& seenFrom) const {
        float top = -INFINITY;
        for (const Ref<MeshView>& view : views) {
            if (!view) continue;
            const Bounds bounds = view->bounds();
            const Vec3 seen =
                seenFrom.toViewport({bounds.centre().x, bounds.high.y, bounds.centre().z});
            if (seen.z > 0) top = std::max(top, seen.y);
        }
        return 1 - smoothStep(fadesAbove, 1, top);
    }

    Ref<Camera> camera_;
};

}  // namespace content
