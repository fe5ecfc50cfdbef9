// A marker that shows a place from afar, and fades away as the camera comes over it: up close it
// would only stand between the camera and the helicopter.
#pragma once

#include "content/prelude.h"
#include "engine/render/mesh_view.h"

namespace content {

class DistantMarker : public MeshView {
public:
    // The distances are along the ground.
    DistantMarker(Surface surface, float goneWithin, float fullBeyond)
        : MeshView({.surfaces = {std::move(surface)}, .visibleDistance = visibleDistance}),
          goneWithin_(goneWithin),
          fullBeyond_(fullBeyond) {}

    void queue(DrawQueue& queue, const View& view, float reach) override {
        opacity =
            smoothStep(goneWithin_, fullBeyond_, length(flat(view.eye() - object().position())));
        if (opacity > 0) MeshView::queue(queue, view, reach);
    }

private:
    static constexpr float visibleDistance = 900;

    float goneWithin_;
    float fullBeyond_;
};

}  // namespace content
