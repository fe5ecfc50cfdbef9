/*
 * Follows the chase camera through its views, from the opening swing to the cockpit and the free
 * view, and through fly-bys, obstacles and a second target. Most tests first run for four seconds,
 * after which the camera has settled behind the helicopter, and compare later positions with that
 * resting place. Global game state, such as Config::Step and inMission, decides whether the camera
 * moves or accepts a target.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

class ChaseCameraTest : public HelicopterTest {
protected:
    Vec3 eye() const { return camera->object().position(); }
    const Lens& lens() const { return camera->object().get<Camera>()->lens; }
    float range() const { return distance(eye(), aim); }

    const Vec3 aim = worldUp * (restHeight + 3);
    // The rise is sin 19 = 0.326 for a run of 1. Scaled to a distance of 9, that puts the eye
    // about 2.8 above the aim and 8.6 behind it.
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
    // The look has to be released by ResetView(false) to hold. The pitch of -50 stops at -22,
    // while the heading of 90 is kept and carries the eye round to negative x.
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
    // The cliff fills z from -6.5 to -4.5, between the aim and the resting eye. One step must
    // bring the eye 0.6 in front of the near face.
    Object& cliff = block(layers::ground, {0, 0, -5.5f}, {50, 50, 2});
    runSteps(1);
    EXPECT_NEAR(eye().z, -4.5 + 0.6, 0.05);
    const float close = range();
    cliff.setActive(false);
    run(1);
    // The way back out is limited to 2.5 a second, so the remaining distance needs part of the
    // next two seconds.
    EXPECT_NEAR(range(), close + 2.5, 0.06);
    run(2);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
}

TEST_F(ChaseCameraTest, DoesNotJudderAgainstTheHelicopter) {
    hoverAt({0, 100, 0});
    heli->SetForceForward(1);
    run(8);
    // Compares the poses as drawn, since that is where judder would be seen.
    const auto gap = [&] {
        return heli->object().drawnPose().position.z - camera->object().drawnPose().position.z;
    };
    for (int frame = 0; frame < 60; ++frame) {
        const float before = gap();
        const float from = camera->object().drawnPose().position.z;
        runFrames(1);
        ASSERT_NEAR(gap(), before, 0.03);
        // A steady gap is not enough: both could jump together, so the camera's own advance per
        // frame is checked too.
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
    // The fly-by moves at 10 a second along z, and these 50 steps make one second, so it goes from
    // 0 to 10. The frozen second before has not counted.
    runSteps(50);
    EXPECT_THAT(eye(), isNear({100, 50, 10}));
    camera->StopDecroche(true);
    run(4);
    EXPECT_THAT(eye(), isNear(behind, 0.05f));
}

// Drawn, as the round gauges and the pause button are, at a painter's first depth.
struct Dial : Component {
    void onDraw(Painter& painter) override { painter.picture({20, 20, 60, 60}, Picture::solid()); }
};

TEST_F(ChaseCameraTest, TheWhiteAfterAFlyByCoversTheGaugesToo) {
    world().build([] { createObject("Dial").add<Dial>(); });
    camera->StopDecroche(true);
    runFrames(1);
    const OverlayList overlay = userInterface().overlay();
    const auto& vertices = overlay.mesh().vertices;
    // At least two rectangles of four vertices, the dial and the white, must be there before the
    // last four are read.
    ASSERT_GE(vertices.size(), 8);
    Vec2 farthest(0);
    // The last rectangle is painted over the others. It must be the white, which reaches the far
    // corner of the screen, where the dial would fall well short.
    for (auto corner = vertices.end() - 4; corner != vertices.end(); ++corner)
        farthest = glm::max(farthest, Vec2(corner->position));
    EXPECT_EQ(farthest, device().screenSize()) << "the dial shows through";
}

TEST_F(ChaseCameraTest, WatchesASecondTargetOnlyInAMissionAndWhileItExists) {
    run(4);
    camera->target2 = createObject("Car", {{200, 0, 0}});
    camera->setTarget2(true);
    // Turned down for want of a mission, the call still starts the wait: one made 0.1 seconds
    // later is refused, and one after a further 1.1 is accepted.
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

TEST_F(ChaseCameraTest, TheCockpitViewStaysPutWithAShortLensAndOnlyLetsTheLookSpringBack) {
    run(4);
    const FlareLayer& flares = camera->object().add<FlareLayer>();
    camera->ChangeAngleCam(CameraMove::cockpitView);
    EXPECT_EQ(std::tuple(lens().nearPlane, lens().fieldOfView, flares.isEnabled()),
              std::tuple(0.1f, 60, false));
    const Vec3 before = eye();
    hoverAt({0, 30, 0});
    camera->setRotate({-40, 50, 0});
    run(1);
    // Moving the helicopter directly does not bring the chase camera along in this view.
    EXPECT_EQ(eye(), before);
    EXPECT_THAT(camera->rotateView, isNear({-40, 50, 0})) << "no lower limit off the chase view";
    for (int step = 0; step < 200; ++step) {
        // The look springs back only through these calls: the second run without them left it as
        // set.
        camera->cameraInterieur();
        runSteps(1);
    }
    EXPECT_EQ(camera->rotateView, Vec3(0));

    camera->ChangeAngleCam(CameraMove::chaseView);
    EXPECT_EQ(std::tuple(lens().nearPlane, flares.isEnabled()), std::tuple(0.65f, true));
    run(4);
    EXPECT_THAT(eye() - position(), isNear(behind - worldUp * restHeight, 0.3f));
}

TEST_F(ChaseCameraTest, TheFreeViewWaitsNearbyZoomsAfterTheHelicopterAndMovesOnWhenItIsFar) {
    SoundSource& zoom = camera->object().add<SoundSource>(
        {.clip = std::make_shared<SoundSamples>(
             SoundSamples{.framesPerSecond = 8000, .values = std::vector<std::int16_t>(80000)})});
    run(4);
    const Vec3 start{0, 50, 0};
    hoverAt(start);
    camera->ChangeAngleCam(CameraMove::freeView);
    EXPECT_EQ(lens().nearPlane, 0.65f);
    camera->cameraFree();
    camera->cameraFree();
    const Vec3 from = position(), spot = eye(), offset = spot - from;
    const std::array sizes{offset.y, std::abs(offset.x), std::abs(offset.z)};
    // The spot is 5 to 14 away along each ground axis and 5 to 9 above, in whole units.
    EXPECT_THAT(sizes, testing::Each(testing::AllOf(testing::Ge(5), testing::Le(14))));
    EXPECT_LE(offset.y, 9);
    EXPECT_THAT(offset, isNear(glm::round(offset), 1e-3f));
    // The lens narrows with the sum of the two ground distances: 9 and 9 give 60 - 52 * 18 / 180 =
    // 54.8 degrees.
    EXPECT_NEAR(lens().fieldOfView, 60 - 52 * (std::abs(offset.x) + std::abs(offset.z)) / 180,
                1e-3);
    EXPECT_THAT(camera->object().forward(), isNear(unit(from - spot), 1e-3f));
    EXPECT_FALSE(zoom.isPlaying());

    // From the spot, on the ground: the lens narrows to 8 degrees at 180 m.
    const std::tuple<float, float, bool> flight[] = {
        {150, 60 - 52 * 150 / 180.0f, true}, {200, 8, false}, {100, 60 - 52 * 100 / 180.0f, true}};
    for (const auto& [away, fieldOfView, heard] : flight) {
        hoverAt({spot.x, start.y, spot.z + away});
        camera->cameraFree();
        EXPECT_EQ(eye(), spot);
        EXPECT_NEAR(lens().fieldOfView, fieldOfView, 0.01) << away;
        EXPECT_EQ(zoom.isPlaying(), heard) << away;
        // Without this the clip from one leg would still be playing in the next, and the silent
        // one would fail.
        zoom.stop();
    }
    const Vec3 far{spot.x, start.y, spot.z + 300};
    hoverAt(far);
    camera->cameraFree();
    // The farthest new spot is 14, 9 and 14 away, a distance of 21.7.
    EXPECT_LT(distance(eye(), position()), 22);
}

}  // namespace
}  // namespace game
