/*
 * Plays clips on a small person and checks the pose at chosen times. Position keys are offsets
 * from the rest pose: the arm rests at (1, 0, 0), so the peak of the wave puts it at (1, 1, 0).
 */
#include "engine/render/animation/animator.h"

#include "tests/support/engine_test.h"

using namespace engine;

namespace {

class Animation : public EngineTest {
protected:
    Object& person = createObject("Person");
    Object& arm = person.addChild("Body").addChild("Arm", {.position = {1, 0, 0}});
    Animator& animator = person.add<Animator>(
        {.clips = {{.name = "idle"},
                   {.name = "wave",
                    .duration = 2,
                    .tracks = {{"Arm", Channel::position, {{0, 0}, {1, worldUp}, {2, 0}}}}},
                   {.name = "fall",
                    .loops = false,
                    .tracks = {{"", Channel::angles, {{0, 0}, {1, Vec3(90, 0, 0)}}}}}}});
};

TEST_F(Animation, LoopsAroundTheRestPoseAtItsSpeed) {
    animator.play("wave", 1);
    EXPECT_THAT(arm.position(), isNear({1, 1, 0}));
    animator.speed = 2;
    // From time 1, 1.5 seconds at speed 2 lead to 4, which wraps to 0 in a clip of 2.
    run(1.5f);
    EXPECT_THAT(arm.position(), isNear({1, 0, 0}));
    run(0.5f);
    EXPECT_THAT(arm.position(), isNear({1, 1, 0}));
}

TEST_F(Animation, FadesWithoutAJumpEvenWhenInterrupted) {
    // Speed 0 holds the wave at its peak while fades still run. Half of the first fade leaves 0.5;
    // the second starts from there, and half of it leaves 0.25.
    animator.speed = 0;
    animator.play("wave", 1);
    animator.crossFade("idle", 1);
    run(0.5f);
    EXPECT_NEAR(arm.position().y, 0.5f, 1e-3f);
    animator.crossFade("fall", 1);
    run(0.5f);
    EXPECT_NEAR(arm.position().y, 0.25f, 1e-3f);
    run(0.6f);
    EXPECT_NEAR(arm.position().y, 0, 1e-3f);
}

TEST_F(Animation, HoldsItsLastPoseAndLeavesOtherChannelsAlone) {
    animator.play("fall");
    // The fall has no position track for the person, so a move made while it plays must last.
    person.setPosition({5, 0, 0});
    run(3);
    EXPECT_FALSE(animator.isPlaying("fall"));
    EXPECT_THAT(person.forward(), isNear(-worldUp));
    EXPECT_THAT(person.position(), isNear({5, 0, 0}));
    EXPECT_THROW(animator.play("dance"), Fault);
}

}  // namespace
