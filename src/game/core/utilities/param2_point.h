// How one point lies from another, in degrees and metres.
#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace game {

struct Param2Point {
    float angleXZ = 0;  // the turn from the reference heading, positive to the right
    float angleXY = 0;  // the pitch toward it, negative when it is higher
    float distanceXZ = 0;
    float distanceY = 0;
    Vec3 vDiff{0};

    void calculParam(Vec3 p1, Vec3 p2, float initAngle);
    float maxDistance() const { return std::max(distanceXZ, std::abs(distanceY)); }
};

}  // namespace game
