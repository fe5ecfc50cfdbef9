/*
 * Builds rotations from angles, axes and directions, and reads angles back from them. Results are
 * normalised after blending or building from vectors, because the conjugate stands in for the
 * inverse elsewhere.
 */
#include "engine/math/rotation.h"

namespace engine {
namespace {

constexpr float almostOne = 0.999999f;

Vec3 anyPerpendicular(Vec3 direction) {
    // Near the z axis, forward would be almost parallel and the cross product would vanish, so up
    // takes over.
    return unit(cross(std::abs(direction.z) < 0.9f ? worldForward : worldUp, direction));
}

}  // namespace

Quat aboutAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(toRadians(degrees), unit(axis));
}

Quat fromAngles(Vec3 angles) {
    return glm::angleAxis(toRadians(angles.y), Vec3(0, 1, 0)) *
           glm::angleAxis(toRadians(angles.x), Vec3(1, 0, 0)) *
           glm::angleAxis(toRadians(angles.z), Vec3(0, 0, 1));
}

Vec3 anglesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], nose = axes[2];
    const float pitch = std::atan2(-nose.y, std::hypot(nose.x, nose.z));
    // Straight up or down, heading and roll turn about the same axis; heading takes it all.
    const bool vertical = std::abs(nose.y) > almostOne;
    // When vertical, the right axis still lies level and shows the heading: at heading h it is
    // (cos h, 0, -sin h).
    const float heading = vertical ? std::atan2(-right.z, right.x) : std::atan2(nose.x, nose.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {wrap(toDegrees(pitch), 360), wrap(toDegrees(heading), 360), wrap(toDegrees(roll), 360)};
}

Quat facing(Vec3 direction, Vec3 up) {
    const Vec3 nose = unit(direction);
    if (nose == Vec3(0)) return noRotation;
    const Vec3 right = unit(cross(up, nose));
    // Looking straight along up leaves no sideways axis, so any roll will do.
    if (right == Vec3(0)) return turnBetween(worldForward, nose);
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(nose, right), nose)));
}

Quat turnBetween(Vec3 from, Vec3 to) {
    from = unit(from);
    to = unit(to);
    const float cosine = dot(from, to);
    // For opposite directions both parts of the quaternion below approach 0 and cannot be
    // normalised.
    if (cosine < -almostOne) return aboutAxis(anyPerpendicular(from), 180);
    // This is the half-angle quaternion before scaling: at 90 degrees it is 1 and a unit axis,
    // normalised to 0.707 each.
    return glm::normalize(Quat(1 + cosine, cross(from, to)));
}

Quat lerp(Quat from, Quat to, float factor) {
    factor = clamp01(factor);
    // q and -q are the same rotation, so a negative dot product flips one end to go the shorter
    // way. sign(0) is 1, so the target never drops out.
    return glm::normalize(from * (1 - factor) + to * (sign(dot(from, to)) * factor));
}

Quat slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value keeps the result within 0 to 180 degrees.
    return toDegrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace engine
