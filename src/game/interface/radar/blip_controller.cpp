/*
 * Runs two separate timers on a blip: one ends the stretched flash, the other lowers the alpha
 * step by step while fading is on.
 */
#include "game/interface/radar/blip_controller.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float stretchTime = 0.1f;
constexpr float fadeInterval = 0.1f;
constexpr float fadeStep = 0.05f;

}  // namespace

void BlipController::EnableStretcher() {
    object().setLocalScale({2, 1, 1});
    ChangeAlpha(picture(), 1);
    stretcherEnabled = true;
}

void BlipController::onFrame() {
    if (stretcherEnabled) relax();
    if (enableOpacityChange) fade();
}

void BlipController::relax() {
    stretchTimer += frameTime();
    if (stretchTimer <= stretchTime) return;
    // The tracked object may already be gone; the blip then keeps its stretched scale.
    if (trackedObject) object().setLocalScale(Vec3(trackedObject->BlipSize));
    stretchTimer = 0;
    stretcherEnabled = false;
}

void BlipController::fade() {
    opacityTimer += frameTime();
    if (opacityTimer <= fadeInterval) return;
    // From full alpha this takes twenty steps, a little over two seconds, unless a new flash
    // restores it first.
    ChangeAlpha(picture(), picture().color.a - fadeStep);
    opacityTimer = 0;
}

PictureWidget& BlipController::picture() const {
    return *object().get<PictureWidget>();
}

}  // namespace game
