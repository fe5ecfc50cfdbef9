// A picture behind all that a camera sees, for a screen with a model in front of a drawing. It goes
// on a child of the camera's object, and is cropped about its middle to cover the view.
#pragma once

#include "engine/render/mesh_view.h"
#include "engine/ui/picture.h"

namespace engine {

class Backdrop : public MeshView {
public:
    Backdrop();

    void onCreate() override;
    void queue(DrawQueue& queue, const View& view, float reach) override;

    Picture picture;
};

}  // namespace engine
