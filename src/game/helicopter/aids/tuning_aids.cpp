/*
 * Debugging helpers that work on objects assigned from outside; none checks that its references
 * are set.
 */
#include "game/helicopter/aids/tuning_aids.h"

#include "engine/scene/clock.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

void changeMaxSpeed::onFrame() {
    if (!changed) return;
    // Cleared at once, so that one tick of the flag applies the speed once.
    changed = false;
    helicontroll->FORWARD_MAXSPEED = maxSpeed;
    helicontroll->ChangeAllMaxspeed();
}

void testangle::onFrame() {
    angleBetween = engine::angleBetween(t1->position(), t2->position());
}

void testcam::onStep() {
    const Quat goal = facing(target->position() - object().position() + rotateView);
    // The share turned in a step is stepTime * smooth, so a smooth of 0 holds the camera still.
    object().setRotation(lerp(object().rotation(), goal, stepTime * smooth));
}

}  // namespace game
