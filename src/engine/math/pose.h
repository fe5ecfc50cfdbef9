// Where a thing is, how it is turned and how large it is: scale first, then rotation, then
// position. Poses never shear, so a turned child of an unevenly scaled parent keeps its angles.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/rotation.h"

namespace engine {

using Mat4 = glm::mat4;

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 toWorld(Vec3 ownPoint) const { return position + rotation * (scale * ownPoint); }
    Vec3 toOwn(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }

    Pose toWorld(const Pose& own) const;
    Pose toOwn(const Pose& pose) const;

    Mat4 matrix() const;

    bool operator==(const Pose&) const = default;
};

Pose lerp(const Pose& from, const Pose& to, float factor);

}  // namespace engine
