// Orientations. Angles are (pitch, heading, roll) in degrees, about x, y and z; they apply roll
// first, then pitch, then heading. Positive pitch is nose down, positive roll lifts the right side.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quat = glm::quat;

inline const Quat noRotation{1, 0, 0, 0};

Quat fromAngles(Vec3 angles);
inline Quat fromHeading(float heading) {
    return fromAngles({0, heading, 0});
}

// Each angle reads back in [0, 360).
Vec3 anglesOf(Quat rotation);

Quat aboutAxis(Vec3 axis, float degrees);

// The orientation whose nose points along `direction`, rolled to keep its top toward `up`.
Quat facing(Vec3 direction, Vec3 up = worldUp);

// The shortest turn that takes one direction to another.
Quat turnBetween(Vec3 from, Vec3 to);

// Both take the shorter way round and clamp their factor; only slerp keeps a constant rate.
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);

float angleBetween(Quat a, Quat b);

}  // namespace engine
