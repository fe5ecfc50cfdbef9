// A hoop that lifts a pad's rim to the height of the helicopter coming in to land on it. From the
// chase camera, behind and above, the pad goes under the helicopter long before the helicopter is
// over it, and a pad that looks under the nose is still tens of metres away. The hoop is drawn
// around the helicopter instead, where the player looks, and turns green once the helicopter is
// far enough inside the rim for its skids to come down on the pad.
#pragma once

#include "content/prelude.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace content {

class LandingGuide : public Component {
public:
    // Along the ground, from the pad's middle.
    static constexpr float showWithin = 80;
    static constexpr float wholeWithin = 60;
    static constexpr float overWithin = 5.5f;
    // Above the pad.
    static constexpr float highest = 60;

    void beforeFirstFrame() override;
    void onFrame() override;

    bool isShown() const { return shown_; }
    bool isOver() const { return over_; }

private:
    void show(bool shown, bool over, float opacity);

    Ref<HelicopterController> helicopter_;
    Ref<Object> hoop_;
    Ref<Object> rim_;
    Ref<Object> target_;
    bool shown_ = false;
    bool over_ = false;
};

}  // namespace content
