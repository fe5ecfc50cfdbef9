// Distance activation and the sky camera.
#include "game/core/state/config.h"
#include "game/core/state/layers.h"
#include "game/world/quality/limit_render_distance.h"
#include "game/world/quality/manage_object.h"
#include "game/world/sky/sky_dome.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Fixes the view distance at 300 and raises the refresh flag before each test, because both are
// static and the expected limits are worked out from them.
class Distances : public EngineTest {
protected:
    Distances() {
        Config::ObjectDistance = 300;
        Config::refreshObjectQuality = true;
    }

    template <class Marker>
    static Object& marked(Vec3 position) {
        Object& object = createObject("Prop", {position});
        object.add<Marker>();
        return object;
    }

    Object& eye = createObject("Main Camera");
};

TEST_F(Distances, MarkedObjectsAreOnUpToTheirLimitByGroundDistance) {
    // Ground distance is the sum of the x and z distances, and height is ignored. Here 200 + 100 =
    // 300 is just within the limit, while 200 + 101 = 301 is beyond it, although the straight line
    // would be only about 225.
    const Object &atLimit = marked<DistanceObject>({200, 900, -100}),
                 &beyond = marked<DistanceObject>({200, 0, 101});
    // The mini marker has a limit of 100 at this setting, again with the limit itself included.
    const Object &nearMini = marked<DistanceObjectMini>({100, 0, 0}),
                 &farMini = marked<DistanceObjectMini>({101, 0, 0});
    createObject("Manager").add<ManageObject>();
    runFrames(1);
    EXPECT_TRUE(atLimit.isActive() && nearMini.isActive());
    EXPECT_FALSE(beyond.isActive() || farMini.isActive());

    eye.setPosition({100, 0, 0});
    // Moving the eye brings the sum down to 100 + 101 = 201, but nothing changes until the refresh
    // flag is raised.
    Config::refreshObjectQuality = false;
    runFrames(1);
    EXPECT_FALSE(beyond.isActive());
    Config::refreshObjectQuality = true;
    runFrames(1);
    EXPECT_TRUE(beyond.isActive());
}

TEST_F(Distances, FreeFlightObjectsKeepTheirStateDuringAMission) {
    const Object& pad = marked<DistanceObjectMission>({400, 0, 0});
    createObject("Manager").add<ManageObject>();
    runFrames(1);
    Config::MissionStep = Config::mstepInGame;
    // The eye now stands on the pad, so only the running mission keeps it off.
    eye.setPosition(pad.position());
    runFrames(1);
    EXPECT_FALSE(pad.isActive());
    Config::MissionStep = Config::mstepNone;
    runFrames(1);
    EXPECT_TRUE(pad.isActive());
}

TEST_F(Distances, ADetailGroupIsOffAtItsLimitAndOnWithin) {
    Object &player = createObject("Player"), &detail = createObject("Detail");
    // The limit is 300 * 0.5 = 150, measured from the player. At exactly 150 the detail is off,
    // unlike the marked objects above, and at 149 it is on.
    createObject("Group", {{150, 0, 0}})
        .add<ManageObjectDetail>({.allActive = {&detail}, .DistanceMult = 0.5f});
    runFrames(1);
    EXPECT_FALSE(detail.isActive());
    player.setPosition({1, 0, 0});
    runFrames(1);
    EXPECT_TRUE(detail.isActive());
}

TEST_F(Distances, TwoLayersAreCulledByTheQualityLevelAtCreation) {
    Config::Quality = 0;
    Camera& camera = eye.add<Camera>();
    auto& limits =
        eye.add<LimitRenderDistance>({.SelfCamera = &camera,
                                      .RenderLimitData = {{{"LargeProps"}, {"SmallProps"}}},
                                      .lowDist = {2, 1},
                                      .normDist = {20, 10}});
    // Level 0 was in force when the component was added, so normDist applies even though the level
    // changes before the first frame. ChangeValue reads the level again and takes lowDist.
    Config::Quality = -1;
    runFrames(1);
    EXPECT_EQ(camera.reachOn(layers::largeProps), 20);
    EXPECT_EQ(camera.reachOn(layers::smallProps), 10);
    EXPECT_EQ(camera.cullDistances[layers::plain], 0);
    limits.ChangeValue();
    EXPECT_EQ(camera.reachOn(layers::smallProps), 1);
}

using Sky = EngineTest;

TEST_F(Sky, TurnsWhileItsCameraFollowsTheLastLivingEnabledCamera) {
    std::vector<Ref<Camera>> cameras;
    for (const float heading : {10, 20, 30, 40})
        cameras.push_back(&createObject("Eye", {.rotation = fromHeading(heading)}).add<Camera>());
    Object& sky = createObject("SkyBox");
    const auto& dome = sky.add<SkyDome>({.cameras = cameras, .skySpeed = 5, .skyBoxLayer = 3});
    // With the third camera disabled and the fourth destroyed, the second is the last one usable,
    // hence the heading of 20 below.
    cameras[2]->setEnabled(false);
    cameras[3]->object().destroy();
    run(2);
    // Two seconds at 5 degrees a second.
    EXPECT_NEAR(sky.heading(), 10, 0.2f);
    EXPECT_NEAR(dome.skyCamera->heading(), 20, 0.01f);
    EXPECT_EQ(dome.skyCamera->get<Camera>()->layers, maskOf(3));
    // Clearing only the depth keeps the sky that has already been drawn behind the scene.
    EXPECT_EQ(cameras[0]->clearing, Clearing::depthOnly);
}

}  // namespace
}  // namespace game
