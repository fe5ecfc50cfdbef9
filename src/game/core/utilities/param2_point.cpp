/*
 * Splits the way from p1 to p2 into level and vertical parts, then takes both angles from them.
 */
#include "game/core/utilities/param2_point.h"

#include "game/core/utilities/orrin_utils.h"

namespace game {

void Param2Point::calculParam(Vec3 p1, Vec3 p2, float initAngle) {
    vDiff = p2 - p1;
    distanceXZ = length(onMap(vDiff));
    distanceY = vDiff.y;
    // Straight up or down has no heading, and the pitch would divide by zero.
    const bool vertical = distanceXZ == 0;
    angleXZ = vertical ? 0 : OrrinUtils::Angle180(headingOf(vDiff) - initAngle);
    angleXY = vertical ? 0 : -toDegrees(std::atan(distanceY / distanceXZ));
}

}  // namespace game
