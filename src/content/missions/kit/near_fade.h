// Fades models out as the main camera comes so near that they would fill the screen, cut off at its
// edges, as a pad's sign would when the helicopter takes off beside it.
#pragma once

#include "content/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"

namespace content {

class NearFade : public Component {
public:
    std::vector<Ref<MeshView>> views;
    float goneWithin = 15;
    float wholeBeyond = 30;

    void onFrame() override {
        if (!camera_) camera_ = findMainCamera();
        if (!camera_) return;
        const float away = distance(object().position(), camera_->object().position());
        for (const Ref<MeshView>& view : views) {
            if (view) view->opacity = smoothStep(goneWithin, wholeBeyond, away);
        }
    }

private:
    Ref<Camera> camera_;
};

}  // namespace content
