// Points and directions, in metres. Space is left-handed: x right, y up, z forward. Heading 0 is
// +z and grows toward +x.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline const Vec3 worldRight{1, 0, 0};
inline const Vec3 worldUp{0, 1, 0};
inline const Vec3 worldForward{0, 0, 1};

inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}

// The direction of a vector; zero when it has none.
Vec2 unit(Vec2 v);
Vec3 unit(Vec3 v);

inline Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}

// The vector without its vertical part.
inline Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// Between space and the map, whose y is the world's z.
inline Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 atHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

Vec3 limitLength(Vec3 v, float maxLength);
Vec3 moveToward(Vec3 from, Vec3 to, float maxStep);
bool isFinite(Vec3 v);

// All in degrees.
float angleBetween(Vec3 a, Vec3 b);
float headingOf(Vec3 direction);
Vec3 directionOfHeading(float heading);

struct Spring {
    float smoothingTime = 1;  // roughly how long it takes to arrive
    float maxSpeed = INFINITY;
};

// One step of a critically damped spring, which keeps its state in `velocity`.
Vec3 springToward(Vec3 from, Vec3 to, Vec3& velocity, Spring spring, float seconds);

}  // namespace engine
