// From the chase camera a star straight ahead lies behind the helicopter, which hides it just as
// the player steers into it. Near by, a faint copy of the star is drawn over everything, the
// helicopter included, but not where the scenery stands between the camera and the star, as a
// bridge's deck over a star below it.
#pragma once

#include "content/prelude.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace content {

class StarGlimpse : public Component {
public:
    // From the helicopter.
    static constexpr float showWithin = 45;
    static constexpr float wholeWithin = 30;
    static constexpr float opacity = 0.45f;

    void onFrame() override;
    void beforeDrawing() override;

private:
    Ref<Object> helicopter_;
    Ref<Camera> camera_;
};

// Onto the star's model, so that it turns with it.
void addStarGlimpse(Object& model);

}  // namespace content
