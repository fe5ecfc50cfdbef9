/*
 * The Raycast calls store the latest hit and switch the shadow, dust and spray on or off. onFrame
 * then places them from that hit and the helicopter's drawn pose, so they move smoothly between
 * physics steps. isWatter, set by the last ray that struck something, chooses which of the two
 * ways of following is used.
 */
#include "game/helicopter/effects/ombre.h"

#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

// From how high the rotor stirs dust and spray; the shadow pales on the way there.
constexpr float downwashReach = 20;
constexpr float darkestAlpha = 0.9f;
constexpr float palestAlpha = 0.3f;
constexpr float alphaOnWater = 0.14f;

// Any lower, and the helicopter is in the water itself.
constexpr float lowestOverWater = 1;
constexpr float floatingHeight = 0.2f;

constexpr float tiltSmoothing = 6;
constexpr float thickestDust = 25;
constexpr float dustPerRotorSpeed = 1.3f;

// The object may be a child of the helicopter, which is drawn between two steps.
void showAt(Object& object, Vec3 position, Quat rotation) {
    Pose pose{position, rotation};
    // A local pose is wanted, so the world pose is first expressed in the parent's drawn one; the
    // physics pose would make the shadow jitter against the helicopter.
    if (const Object* parent = object.parent()) pose = parent->drawnPose().toOwn(pose);
    object.setLocalPose({pose.position, pose.rotation, object.localScale()});
}

// The ray is a step old, so the surface is taken to go on as it sloped there.
float heightOfSurface(const Hit& hit, Vec3 above) {
    constexpr float steepest = 0.3f;
    // Follows the plane through the hit point: with a normal of (-0.6, 0.8, 0), moving 1 along x
    // raises the surface by 0.75. The lower limit on the divisor keeps a near-vertical face from
    // throwing the height far off.
    return hit.point.y -
           dot(flat(above - hit.point), hit.normal) / std::max(hit.normal.y, steepest);
}

}  // namespace

void Ombre::beforeFirstFrame() {
    myHeli = object().get<HelicopterController>();
    ombreParent = findObject("OmbreParent");
    ombreRotate = ombreParent->findChild("OmbreRotate");
    myDust = ombreParent->findChild("DustHeli")->get<ParticleEmitter>();
    watterEffect = findObject("WatterPlane");
    material = ombreParent->findBelow<MeshView>()->material();
    // Hides everything until the first ray arrives. It uses the objects found above, so it has to
    // come last.
    RaycastNone({});
}

void Ombre::RaycastMap(const Hit& ground) {
    hit = ground;
    isWatter = false;
    ombreParent->setActive(true);
    watterEffect->setActive(false);
    myDust->emitting = hit.distance < downwashReach;
}

void Ombre::RaycastWatter(const Hit& water) {
    hit = water;
    isWatter = true;
    ombreParent->setActive(hit.distance > lowestOverWater);
    // At a distance of 25 the shadow shows without spray, at 10 both show, and at 1 or less
    // neither does.
    watterEffect->setActive(hit.distance > lowestOverWater && hit.distance <= downwashReach);
    myDust->emitting = false;
}

void Ombre::RaycastNone(const Hit& nothing) {
    hit = nothing;
    ombreParent->setActive(false);
    watterEffect->setActive(false);
    myDust->emitting = false;
}

void Ombre::onFrame() {
    const Pose helicopter = object().drawnPose();
    isWatter ? followOverWater(helicopter) : followOverGround(helicopter);
}

void Ombre::followOverWater(const Pose& helicopter) {
    newPosition = atHeight(onMap(helicopter.position), hit.point.y + floatingHeight) +
                  helicopter.rotation * worldForward;
    // Taken over without smoothing; on reaching land the tilt eases on from this value.
    shadowUp_ = hit.normal;
    placeShadow(helicopter, alphaOnWater);
    showAt(*watterEffect, newPosition, noRotation);
}

void Ombre::followOverGround(const Pose& helicopter) {
    newPosition = atHeight(onMap(helicopter.position), heightOfSurface(hit, helicopter.position));
    // A blend of two directions is shorter than 1, so it is brought back to unit length before it
    // is used as one.
    shadowUp_ = unit(OrrinUtils::SmoothVector(shadowUp_, hit.normal, tiltSmoothing));
    // 0.9 at the surface, 0.6 at a distance of 10 and 0.3 at 20.
    placeShadow(helicopter, lerp(darkestAlpha, palestAlpha, hit.distance / downwashReach));
    ombreRotate->turnBy({0, myHeli->SpeedPale * frameTime(), 0});
    const float rotorShare = myHeli->SpeedPale / myHeli->rotatePaleIdle;
    // At half the idle speed the share is 0.5, which gives 0.65 of the thickest dust, or 16.25.
    myDust->effect.rate = lerp(0, thickestDust, rotorShare * dustPerRotorSpeed);
}

void Ombre::placeShadow(const Pose& helicopter, float alpha) {
    // Only the heading is kept, so the shadow lies along the surface however the helicopter
    // pitches or rolls. The heading is applied first and the tilt after it.
    const Quat heading = fromHeading(anglesOf(helicopter.rotation).y);
    showAt(*ombreParent, newPosition, turnBetween(worldUp, shadowUp_) * heading);
    material->color.a = alpha;
}

}  // namespace game
