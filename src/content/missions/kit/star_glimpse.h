// From the chase camera a star straight ahead lies behind the helicopter, which hides it just as
// the player steers into it. Near by, a faint copy of the star is drawn over everything, the
// helicopter included.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

class StarGlimpse : public Component {
public:
    // From the helicopter.
    static constexpr float showWithin = 45;
    static constexpr float wholeWithin = 30;
    static constexpr float opacity = 0.45f;

    void onFrame() override;

private:
    Ref<Object> helicopter_;
};

// Onto the star's model, so that it turns with it.
void addStarGlimpse(Object& model);

}  // namespace content
