#include "engine/math/bounds.h"

namespace engine {

Bounds Bounds::placed(const Pose& pose) const {
    if (empty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 extent = glm::abs(size() * pose.scale);
    return around(
        pose.toWorld(centre()),
        glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y + glm::abs(axes[2]) * extent.z);
}

}  // namespace engine
