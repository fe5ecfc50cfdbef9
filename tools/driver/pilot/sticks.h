// The test pilot's hands: from the velocity and heading that it wants to the four control axes.
#pragma once

#include "engine/math/vector.h"

namespace game {
class HelicopterController;
}

namespace tools {

struct Sticks {
    float forward = 0;
    float turn = 0;
    float climb = 0;
    float strafe = 0;
};

Sticks sticksFor(const game::HelicopterController& helicopter, engine::Vec3 velocity,
                 float heading);

}  // namespace tools
