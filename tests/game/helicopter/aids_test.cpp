/*
 * Exercises small helpers around the helicopter: spinning parts, extra gravity, a speed hook, and
 * an angle meter and camera used for debugging. Each test attaches the component to an object,
 * lets frames or steps run and reads the result back. The helicopter itself matters only to the
 * speed hook.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/helicopter/aids/add_gravity.h"
#include "game/helicopter/aids/tuning_aids.h"
#include "game/helicopter/effects/heli_rotate.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

using SmallAids = HelicopterTest;

TEST_F(SmallAids, SpinnersTurnAboutTheirOwnAxisAndTakeAThrustOnTopOfTheirStart) {
    Object& x = createObject("X");
    Object& y = createObject("Y");
    Object& z = createObject("Z");
    auto& spinX = x.add<HeliRotateX>();
    auto& spinY = y.add<HeliRotateY>(100);
    auto& spinZ = z.add<HeliRotateZ>();
    // Set before the first frame, so it is lost when that frame gives the spinner its own speed.
    spinX.setSpeedAbs(1);
    runFrames(1);
    EXPECT_EQ(spinX.getSpeed(), 400) << "the first frame starts it at its own speed";

    spinX.setSpeed(1);
    spinY.setSpeed(0.5f);
    spinZ.setSpeed(1);
    // A full thrust adds 200 to a start of 400, and half a thrust adds 100 to the 100 that Y was
    // made with.
    EXPECT_EQ(std::tuple(spinX.getSpeed(), spinY.getSpeed(), spinZ.getSpeed()),
              std::tuple(600, 200, 550));

    spinX.setSpeedAbs(30);
    spinY.setSpeedAbs(30);
    spinZ.setSpeedAbs(30);
    // The earlier frame has already turned them, so they go back to no rotation before the second
    // that should turn each by 30 degrees.
    for (Object* spun : {&x, &y, &z}) spun->setRotation(noRotation);
    run(1);
    EXPECT_THAT(x.angles(), isNear({30, 0, 0}, 0.01f));
    EXPECT_THAT(y.angles(), isNear({0, 30, 0}, 0.01f));
    EXPECT_THAT(z.angles(), isNear({0, 0, 30}, 0.01f));
}

TEST_F(SmallAids, ExtraGravityMakesALooseBodyFallFaster) {
    const auto drop = [](float x, bool heavy) -> Body& {
        // The crates hang high and 10 apart, so neither lands nor touches the other during the
        // second of falling.
        Object& crate = createObject("Crate", {{x, 500, 0}});
        Body& body = crate.add<Body>({.mass = 10});
        crate.add<Collider>({.shape = BoxShape{Vec3(1)}});
        if (heavy) crate.add<AddGravity>();
        return body;
    };
    const Body& plain = drop(10, false);
    const Body& heavy = drop(20, true);
    run(1);
    EXPECT_NEAR(plain.velocity().y, -gravity, 0.05);
    // After one second the difference in speed equals the extra acceleration, and what slows both
    // crates alike largely cancels out.
    EXPECT_NEAR(heavy.velocity().y - plain.velocity().y, -AddGravity::extraGravity, 0.05);
}

TEST_F(SmallAids, TheSpeedHookRetunesTheHelicopterOnlyWhenAsked) {
    changeMaxSpeed& hook = createObject("Tuning").add<changeMaxSpeed>();
    hook.helicontroll = heli;
    hook.maxSpeed = 30;
    runFrames(1);
    // A new maxSpeed alone does nothing until changed is set.
    EXPECT_NE(heli->FORWARD_MAXSPEED, 30);

    hook.changed = true;
    runFrames(1);
    EXPECT_EQ(heli->FORWARD_MAXSPEED, 30);
    EXPECT_FLOAT_EQ(heli->BACKWARD_MAXSPEED, 9) << "the other limits follow the new top speed";
    EXPECT_FALSE(hook.changed);
    // The hook has cleared its flag, so a limit set directly on the helicopter must survive the
    // next frame.
    heli->FORWARD_MAXSPEED = 45;
    runFrames(1);
    EXPECT_EQ(heli->FORWARD_MAXSPEED, 45);
}

TEST_F(SmallAids, TheDebuggingAidsMeasureAnAngleAndTurnACameraWithALag) {
    testangle& protractor = createObject("Protractor").add<testangle>();
    protractor.t1 = createObject("T1", {{2, 0, 0}});
    const std::pair<Vec3, float> angles[] = {{{0, 0, 3}, 90}, {{1, 1, 0}, 45}, {{-1, 0, 0}, 180}};
    // T1 lies along x, so the angles follow from direction alone: the differing lengths of 2 and 3
    // still give 90.
    for (const auto& [other, angle] : angles) {
        protractor.t2 = createObject("T2", {other});
        runFrames(1);
        EXPECT_NEAR(protractor.angleBetween, angle, 0.01);
    }

    testcam& watcher = createObject("Watcher", {{0, 50, 0}}).add<testcam>();
    watcher.target = createObject("Target", {{0, 50, 10}});
    // The 10 here moves the view 10 to the side of a target 10 ahead, so it settles at 45 degrees.
    // One step covers only 2 to 7 of them.
    watcher.rotateView = {10, 0, 0};
    watcher.smooth = 5;
    runSteps(1);
    EXPECT_GT(watcher.object().heading(), 2);
    EXPECT_LT(watcher.object().heading(), 7);
    run(3);
    EXPECT_THAT(watcher.object().forward(), isNear(unit(Vec3(10, 0, 10)), 0.01f));
}

}  // namespace
}  // namespace game
