/*
 * Packs a pass's view, lighting and fog into one block, with divisions and cosines done
 * beforehand. Both makers also settle which way up the picture is stored, through the matrix
 * alone.
 */
#include "engine/render/gl/pass_uniforms.h"

namespace engine::gl {
namespace {

constexpr float fogWallStart = 0.6f;  // of the way to the far plane
constexpr float spotCore = 0.6f;      // the share of the cone's angle that is fully lit

// The second and third rates make a wall from the squared distance: d * d * y - z is 0 at 0.6 of
// the far plane and 1 at it. With a far plane of 100, y is 1/6400 and z 0.5625, so 60 gives 0 and
// 100 gives 1. Without density there is no wall either.
Vec4 fogRatesOf(float density, float farPlane) {
    if (density <= 0) return Vec4(0);
    const float wallSpan = 1 - square(fogWallStart);
    return {square(density), 1 / (square(farPlane) * wallSpan), square(fogWallStart) / wallSpan, 0};
}

// What every lit pixel would work out alike is worked out here once.
void setSpot(PassUniforms& uniforms, const Lighting::Spot& spot, Vec3 eye) {
    const float toRim = toRadians(spot.coneAngle) / 2;
    const float rimRate = 1 / (std::cos(toRim * spotCore) - std::cos(toRim));
    uniforms.spotFromEye = Vec4(spot.position - eye, 1 / square(spot.range));
    // Scaling axis and cosine together makes dot(axis, ray) - w run from 0 at the rim to 1 at the
    // core's edge, for unit vectors. A cone of 60 degrees has its rim at 30 and its core at 18.
    // The angle must be above 0, or the rate divides by zero.
    uniforms.spotAxis = Vec4(spot.direction, std::cos(toRim)) * rimRate;
    uniforms.spotColor = Vec4(spot.color, 0);
}

}  // namespace

PassUniforms PassUniforms::of(const Pass& pass) {
    const Mat4 topRowFirst = Pose{.scale = {1, -1, 1}}.matrix();
    const Lighting& lighting = pass.lighting;
    const Atmosphere& air = lighting.atmosphere;
    const Vec3 ambient = rgbOf(air.ambient) + lighting.extraAmbient;
    PassUniforms uniforms{.worldToClip = topRowFirst * pass.view.worldToClip(),
                          .eyeAndTime = Vec4(pass.view.eye(), pass.time),
                          .toSun = Vec4(lighting.toSun, 0),
                          .sunColor = Vec4(lighting.sunColor, 0),
                          .ambientAbove = Vec4(ambient, 0),
                          .ambientBelow = Vec4(ambient * rgbOf(air.groundBounce), 0),
                          .skyColor = Vec4(rgbOf(air.skyColor), 0),
                          .fogColor = Vec4(rgbOf(air.fogColor), 0),
                          .fogRates = fogRatesOf(air.fogDensity, pass.view.lens().farPlane)};
    if (lighting.spot) setSpot(uniforms, *lighting.spot, pass.view.eye());
    return uniforms;
}

PassUniforms PassUniforms::forOverlay(Vec2 screenSize, bool intoWindow) {
    // On a canvas y = 0 maps to -1, the first row stored; in the window it maps to 1, the top
    // edge.
    const float down = intoWindow ? -1 : 1;
    return {.worldToClip = Pose{
                .position = {-1, down * -1, 0},
                .scale = {2 / screenSize.x, down * 2 / screenSize.y,
                          1}}.matrix()};
}

}  // namespace engine::gl
