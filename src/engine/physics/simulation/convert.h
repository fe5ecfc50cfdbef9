// Between our vectors and Bullet's. Both use the same arithmetic, so no axis is flipped.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/pose.h"

namespace engine {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// Without its scale, which is baked into shapes.
inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}

inline btTransform shiftBy(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

// The same as `transform * shiftBy(ownOffset)`, without multiplying its axes by the identity: the
// volumes are placed so in every step.
inline btTransform shifted(btTransform transform, const btVector3& ownOffset) {
    transform.setOrigin(transform(ownOffset));
    return transform;
}

}  // namespace engine
