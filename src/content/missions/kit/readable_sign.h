// Keeps a sign that faces the camera, such as a pad's, readable at every distance of the main
// camera. From afar it grows so as to look as large as from `wholeSizeWithin`, up to `mostGrowth`
// times, and fades out before its views leave it out at their visible distance. Up close it fades
// out too, as it would fill the screen, cut off at its edges, when the helicopter takes off beside
// it.
#pragma once

#include "content/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"

namespace content {

class ReadableSign : public Component {
public:
    std::vector<Ref<MeshView>> views;
    float goneWithin = 15;
    float wholeBeyond = 30;
    float wholeSizeWithin = 45;
    float mostGrowth = 3;
    float wholeWithin = 210;
    float goneBeyond = 250;

    void onFrame() override {
        if (!camera_) camera_ = findMainCamera();
        if (!camera_) return;
        const float away = distance(object().position(), camera_->object().position());
        object().setLocalScale(Vec3(std::clamp(away / wholeSizeWithin, 1.0f, mostGrowth)));
        const float opacity = smoothStep(goneWithin, wholeBeyond, away) *
                              (1 - smoothStep(wholeWithin, goneBeyond, away));
        for (const Ref<MeshView>& view : views) {
            if (view) view->opacity = opacity;
        }
    }

private:
    Ref<Camera> camera_;
};

}  // namespace content
