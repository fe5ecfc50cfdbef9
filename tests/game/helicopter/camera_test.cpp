#include "game/ai/traffic/vanto_fast_traffic.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

class ChaseCameraTest : public HelicopterTest {
protected:
    Vec3 eye() const { return camera->object().position(); }
    float range() const { return distance(eye(), aim); }

    const Vec3 aim = worldUp * (restHeight + 3);
    const Vec3 behind = aim + unit(Vec3(0, std::sin(toRadians(19)), -1)) * 9.0f;
};

TEST_F(ChaseCameraTest, OpensAtTheSideAndSwingsBehind) {
    EXPECT_GT(eye().x, 8);
    run(4);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
    EXPECT_THAT(camera->object().forward(), isNear(unit(aim - behind), 0.01f));
}

TEST_F(ChaseCameraTest, ALookIsHeldLimitedBelowAndSpringsBack) {
    run(4);
    playerMove->ResetView(false);
    playerMove->RotateView(-50, 90);
    run(2);
    EXPECT_THAT(camera->rotateView, isNear({-22, 90, 0}));
    EXPECT_LT(eye().x, -8);
    playerMove->ResetView(true);
    run(4);
    EXPECT_EQ(camera->rotateView, Vec3(0));
}

TEST_F(ChaseCameraTest, PullsInAtOnceAndBacksOutSlowly) {
    run(4);
    Object& cliff = block(layers::ground, {0, 0, -5.5f}, {50, 50, 2});
    runSteps(1);
    EXPECT_NEAR(eye().z, -4.5 + 0.6, 0.05);
    const float close = range();
    cliff.setActive(false);
    run(1);
    EXPECT_NEAR(range(), close + 2.5, 0.06);
    run(2);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
}

TEST_F(ChaseCameraTest, DoesNotJudderAgainstTheHelicopter) {
    hoverAt({0, 100, 0});
    heli->SetForceForward(1);
    run(8);
    const auto gap = [&] {
        return heli->object().drawnPose().position.z - camera->object().drawnPose().position.z;
    };
    for (int frame = 0; frame < 60; ++frame) {
        const float before = gap();
        const float from = camera->object().drawnPose().position.z;
        runFrames(1);
        ASSERT_NEAR(gap(), before, 0.03);
        ASSERT_NEAR(camera->object().drawnPose().position.z - from, 36.9 / framesPerSecond, 0.04);
    }
}

TEST_F(ChaseCameraTest, AFlyByWaitsWhileTheCameraIsFrozen) {
    const Vec3 before = eye();
    Config::Step = Config::stepWinMission;
    camera->DecrocheAndGo({100, 50, 0}, {100, 0, 0}, {0, 0, 10});
    run(1);
    EXPECT_EQ(eye(), before);
    Config::Step = Config::stepInGame;
    runSteps(50);
    EXPECT_THAT(eye(), isNear({100, 50, 10}));
    camera->StopDecroche(true);
    run(4);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
}

TEST_F(ChaseCameraTest, WatchesASecondTargetOnlyInAMissionAndWhileItExists) {
    run(4);
    camera->target2 = createObject("Car", {{200, 0, 0}});
    camera->setTarget2(true);
    run(0.1f);
    EXPECT_FALSE(camera->isTarget2);

    VantoFastTraffic::inMission = true;
    camera->setTarget2(true);
    EXPECT_FALSE(camera->isTarget2) << "too soon after the last time";
    run(1.1f);
    camera->setTarget2(true);
    run(2);
    EXPECT_NEAR(camera->object().heading(), 90, 1);

    camera->target2->destroy();
    run(3);
    EXPECT_FALSE(camera->isTarget2);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
}

}  // namespace
}  // namespace game
