/*
 * Waits until the timer passes the interval, drops one ball of each template and starts timing
 * from zero again.
 */
#include "game/interface/radar/random_ball_script.h"

#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/interface/radar/tracked_object.h"

namespace game {
namespace {

constexpr float dropInterval = 1;
constexpr int scatter = 30;
constexpr BlipTypes shapes[] = {BlipTypes::Diamond, BlipTypes::Dot, BlipTypes::Square,
                                BlipTypes::Triangle};

}  // namespace

void RandomBallScript::onFrame() {
    timer += frameTime();
    if (timer <= dropInterval) return;
    drop(BallDot);
    TrackedObject& marked = *drop(BallRandom).get<TrackedObject>();
    // The shape has to be set before the radar takes up the new object, because addBlip picks the
    // template from it and does not look again.
    marked.BlipType = rulesRandom().oneOf(shapes);
    timer = 0;
}

Object& RandomBallScript::drop(const Template& ball) const {
    // Shifts x by a whole number from -30 to 29.
    const Vec3 offset(rulesRandom().below(2 * scatter) - scatter, 1, -1);
    return instantiate(ball, {.position = object().position() + offset});
}

}  // namespace game
