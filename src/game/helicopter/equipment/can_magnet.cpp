/*
 * Runs a load through being taken, carried and dropped. hangFrom makes it light and ties it to the
 * magnet with a fixed joint; drop undoes both and starts the regrab delay. isConnect is the state
 * the callbacks share: it switches off the extra pull, the tip-over count and the highlight while
 * the load hangs. isConnectedOnce stays set after a drop and keeps the impact sound enabled.
 */
#include "game/helicopter/equipment/can_magnet.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/core/state/config.h"
#include "game/core/state/layers.h"

namespace game {
namespace {

constexpr float extraGravity = 8;
constexpr float regrabDelay = 1;
constexpr float tippingAngle = 80;

// Expects angles from 0 to 360. An angle of 350 is a lean of ten degrees and passes as upright,
// while 100 and 270 count as tipped.
bool isTipped(float angle) {
    return angle > tippingAngle && angle < 360 - tippingAngle;
}

// As against what gives an object its body, looks and sound.
bool isScript(const Component* component) {
    return !dynamic_cast<const Body*>(component) && !dynamic_cast<const Collider*>(component) &&
           !dynamic_cast<const Drawable*>(component) &&
           !dynamic_cast<const SoundSource*>(component);
}

}  // namespace

Ref<CanMagnet> loadOf(const Collider& collider) {
    const Object& object = collider.object();
    const bool isLoad = object.layer == layers::obstacle && object.tag == loadTag;
    return isLoad ? object.get<CanMagnet>() : nullptr;
}

void CanMagnet::hangFrom(Body& magnet) {
    isConnect = isConnectedOnce = true;
    object().get<Body>()->setMass(massFly);
    if (const Ref<AIMain> myAi = object().get<AIMain>()) {
        RemoveCarAIScript();
        myAi->CarDestroy();
    }
    grip_ = object().add<Joint>({.kind = JointKind::fixed, .other = magnet});
}

// Needs an earlier hangFrom, which made the joint that is destroyed here.
void CanMagnet::drop() {
    isConnect = false;
    countBeforeConnect = regrabDelay;
    object().get<Body>()->setMass(massGround);
    grip_->destroy();
}

void CanMagnet::RemoveCarAIScript() {
    for (const auto& component : object().components()) {
        // This component is spared because it still holds the grip and the load's state.
        if (component.get() != this && isScript(component.get())) component->destroy();
    }
    for (const char* name : {"CollidersWheels", "Audio"}) {
        if (const Ref<Object> child = object().findChild(name)) child->setActive(false);
    }
}

// The body's own, so that a load at rest falls asleep. Something carried may have no body.
void CanMagnet::onStep() {
    setWeight(isConnect ? 0 : extraGravity);
}

void CanMagnet::onDisable() {
    // The pull is a setting of the body, which would keep it once onStep no longer runs to update
    // it.
    setWeight(0);
}

void CanMagnet::setWeight(float pull) const {
    if (const Ref<Body> body = object().get<Body>()) body->setExtraGravity(pull);
}

void CanMagnet::onFrame() {
    countBeforeConnect = std::max(countBeforeConnect - frameTime(), 0.0f);
    // isFlip latches, so a load scores once even if it rocks back and tips again.
    if (!canFlip || isFlip || isConnect) return;
    const Vec3 angles = object().angles();
    isFlip = isTipped(angles.x) || isTipped(angles.z);
    if (isFlip) ++Config::currentScore3;
}

void CanMagnet::onTriggerBegin(Collider& other) {
    if (other.object().layer == layers::actionZone && !isConnect && !isInTrash) tint(colorActive);
}

void CanMagnet::onTriggerEnd(Collider& other) {
    // No test of isConnect here: a load that was lit when the magnet took it must still turn
    // white.
    if (other.object().layer == layers::actionZone) tint(colors::white);
}

void CanMagnet::tint(Color color) const {
    if (const Ref<MeshView> view = object().findBelow<MeshView>()) view->setColor(color);
}

void CanMagnet::onContactBegin(const Contact& contact) {
    constexpr LayerMask noisy = maskOf(layers::obstacle, layers::ground, layers::player);
    // Loads that settle or get bumped before their first lift stay silent.
    if (!isConnectedOnce || !hasLayer(noisy, contact.other.object().layer)) return;
    const Ref<SoundSource> impact = object().get<SoundSource>();
    if (impact && !impact->isPlaying()) impact->play();
}

}  // namespace game
