/*
 * Composes, inverts and blends poses part by part, without going through matrices.
 */
#include "engine/math/pose.h"

namespace engine {

Pose Pose::toWorld(const Pose& own) const {
    return {toWorld(own.position), rotation * own.rotation, scale * own.scale};
}

// The conjugate undoes a rotation only if it has unit length, and no scale may be 0.
Pose Pose::toOwn(const Pose& pose) const {
    return {toOwn(pose.position), glm::conjugate(rotation) * pose.rotation, pose.scale / scale};
}

Mat4 Pose::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, applies scale before rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Pose lerp(const Pose& from, const Pose& to, float factor) {
    return {lerp(from.position, to.position, factor), lerp(from.rotation, to.rotation, factor),
            lerp(from.scale, to.scale, factor)};
}

}  // namespace engine
