// The speed limit of a mission's slow zone, where the helicopter has fine work to do.
#pragma once

#include "engine/scene/ref.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;

class SlowFlight {
public:
    static constexpr float slowSpeed = 15;

    bool SlowMode = false;
    float initSpeedHeli = 0;

    // Notes the speed to go back to. Call it before the first frame, once the pad's is in force.
    void watch(HelicopterController& helicopter);

    // Each is true if it changed anything.
    bool enter();
    bool leave();

private:
    bool change(bool slow);

    Ref<HelicopterController> helicopter_;
};

}  // namespace game
