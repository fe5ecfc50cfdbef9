// Keeps a sign that faces the camera, such as a pad's, readable at every distance of the main
// camera. It is whole and at its own size at `wholeAt`. From further it grows so as to look as
// large as from there, up to `mostGrowth` times, and fades out before its views leave it out at
// their visible distance. Nearer it fades out too: beside the pad, where the helicopter lands and
// takes off, it would hang large over the view, cut off at the screen's top. So does it wherever
// its top nears that edge, as when the helicopter stands facing the pad from close by, and wherever
// its foot goes down behind the instruments, as when the helicopter flies high over the pad.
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
        if (opacity > 0) opacity *= clearOfTheEdges(camera_->view());
        for (const Ref<MeshView>& view : views) {
            if (view) view->opacity = opacity;
        }
    }

private:
    // Shares of the screen's height, from the bottom: it fades above the first, and below the
    // second until it is gone as its foot goes in under the instruments, whose top is at 0.2.
    static constexpr float fadesAbove = 0.9f;
    static constexpr float fadesBelow = 0.28f;
    static constexpr float goneBelow = 0.18f;

    // 1 while the sign is well within the screen, and 0 once its top reaches the screen's edge or
    // its foot the instruments.
    float clearOfTheEdges(const View& seenFrom) const {
        float top = -INFINITY, foot = INFINITY;
        for (const Ref<MeshView>& view : views) {
            if (!view) continue;
            const Bounds bounds = view->bounds();
            const Vec3 centre = bounds.centre();
            const Vec3 high = seenFrom.toViewport({centre.x, bounds.high.y, centre.z});
            const Vec3 low = seenFrom.toViewport({centre.x, bounds.low.y, centre.z});
            if (high.z > 0) top = std::max(top, high.y);
            if (low.z > 0) foot = std::min(foot, low.y);
        }
        return (1 - smoothStep(fadesAbove, 1, top)) * smoothStep(goneBelow, fadesBelow, foot);
    }

    Ref<Camera> camera_;
};

}  // namespace content
