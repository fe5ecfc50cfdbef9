/*
 * Encloses a posed box in a new upright box, and tests a ray by narrowing the stretch of it that
 * lies inside.
 */
#include "engine/math/bounds.h"

namespace engine {

Bounds Bounds::placed(const Pose& pose) const {
    // The infinite corners of an empty box would give a NaN centre.
    if (empty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 extent = glm::abs(size() * pose.scale);
    // Absolute values let each turned axis only widen the box: 2 by 4, turned 90 degrees about z,
    // becomes 4 by 2.
    return around(
        pose.toWorld(centre()),
        glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y + glm::abs(axes[2]) * extent.z);
}

// The ray is inside the box while it is between the box's faces along every axis.
bool Bounds::meetsRay(Vec3 origin, Vec3 direction) const {
    if (empty()) return false;
    // Starting at 0 leaves out what lies behind the origin.
    float enters = 0, leaves = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing would give 0 / 0 for a ray that runs within a face.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        const float toLow = (low[axis] - origin[axis]) / direction[axis];
        const float toHigh = (high[axis] - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(toLow, toHigh));
        leaves = std::min(leaves, std::max(toLow, toHigh));
    }
    return enters <= leaves;
}

}  // namespace engine
