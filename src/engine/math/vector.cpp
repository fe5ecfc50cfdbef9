/*
 * Normalises, limits, measures and moves vectors. Lengths too small to give a direction become
 * zero vectors, which the other functions carry through without dividing by zero.
 */
#include "engine/math/vector.h"

namespace engine {
namespace {

constexpr float shortestDirection = 1e-9f;

template <class Vector>
Vector unitOrZero(Vector v) {
    const float size = length(v);
    return size > shortestDirection ? v / size : Vector(0);
}

}  // namespace

Vec2 unit(Vec2 v) {
    return unitOrZero(v);
}
Vec3 unit(Vec3 v) {
    return unitOrZero(v);
}

Vec3 limitLength(Vec3 v, float maxLength) {
    return lengthSquared(v) > square(maxLength) ? unit(v) * maxLength : v;
}

Vec3 moveToward(Vec3 from, Vec3 to, float maxStep) {
    // Returning the goal itself makes the arrival exact.
    return distance(from, to) <= maxStep ? to : from + unit(to - from) * maxStep;
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float angleBetween(Vec3 a, Vec3 b) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees.
    return toDegrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float headingOf(Vec3 direction) {
    return wrap(toDegrees(std::atan2(direction.x, direction.z)), 360);
}

Vec3 directionOfHeading(float heading) {
    return {std::sin(toRadians(heading)), 0, std::cos(toRadians(heading))};
}

Vec3 springToward(Vec3 from, Vec3 to, Vec3& velocity, Spring spring, float seconds) {
    // Aiming at a nearer goal is what limits the speed; the motion toward it is solved exactly.
    const Vec3 offset = limitLength(from - to, spring.maxSpeed * spring.smoothingTime);
    // The smoothing time must be above 0.
    const float stiffness = 2 / spring.smoothingTime;
    const float decay = std::exp(-stiffness * seconds);
    // From rest with offset 1, smoothing time 1 and 0.5 s: stiffness is 2, drift 1 and decay
    // 0.368, leaving an offset of 2 * 0.368 = 0.736.
    const Vec3 drift = (velocity + stiffness * offset) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    // from - offset is the goal aimed at, which is `to` unless the speed limit shortened the
    // offset.
    return from - offset + (offset + drift) * decay;
}

}  // namespace engine
