// Keeps a marker on a canvas over an object of the world. The marker must be anchored at the
// canvas's centre. While its target is gone or unset, it stays where it is.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/widgets/canvas.h"
#include "game/prelude.h"

namespace game {

class captureTargeto : public Component {
public:
    // Set by the mission.
    Ref<Object> WorldObject;
    Ref<Camera> Cam;

    Ref<Object> UI_Element;
    Ref<Canvas> CanvasRect;

    // After the frame, so that the camera has already moved.
    void afterFrame() override;
};

}  // namespace game
