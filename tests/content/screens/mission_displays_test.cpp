/*
 * Places a target around a camera and checks how the radar and the on-screen marker show it. The
 * radar tests read the blip, the beeper and the radar's speed, while the marker tests put the
 * target on a line through a chosen pixel, so the expected place on the screen is known. Both
 * displays refresh frame by frame, so frames are run after each move before anything is read.
 */
#include "content/screens/mission_displays.h"

#include "engine/audio/sound_source.h"
#include "game/interface/radar/radar_controller.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

class MissionDisplaysTest : public EngineTest {
protected:
    RadarController& radarWithRange(float range) {
        world().build([&] { addRadar(mission, target, range); });
        return *mission.findBelow<RadarController>();
    }

    Object& camera = createObject("Main Camera");
    Object& mission = createObject("Mission");
    Object& target = createObject("Target", {.position = {0, 0, 20}});
};

TEST_F(MissionDisplaysTest, ABlipFollowsItsTargetUntilThatLeavesOrIsDestroyed) {
    RadarController& radar = radarWithRange(40);
    target.get<TrackedObject>()->TrackObject();
    run(3);
    ASSERT_EQ(radar.trackedObjects.size(), 1U);
    // A Ref turns false when its object is destroyed, which the end of the test relies on.
    const Ref<Object> blip = radar.trackedObjects.front().blip;
    EXPECT_TRUE(blip->isActive());
    // At 20 of a range of 40, the blip stands halfway out: 1.25 of a full 2.5. Straight ahead is
    // up.
    EXPECT_THAT(blip->localPosition(), isNear({0, 1.25f, 0}));

    camera.setAngles({0, 90, 0});
    run(3);
    // The camera has turned right, so the target that was ahead is now on its left.
    EXPECT_THAT(blip->localPosition(), isNear({-1.25f, 0, 0}));

    // Exactly at the range already counts as out of it. The blip is only hidden, and it goes for
    // good when the target is destroyed.
    target.setPosition({0, 0, 40});
    runFrames(1);
    EXPECT_FALSE(blip->isActive());

    target.destroy();
    runFrames(2);
    EXPECT_FALSE(blip);
    EXPECT_TRUE(radar.trackedObjects.empty());
}

TEST_F(MissionDisplaysTest, TheRadarQuickensNearItsTargetAndIsSilentOutOfRange) {
    const RadarController& radar = radarWithRange(40);
    const SoundSource& beeper = *mission.findBelow<SoundSource>();
    // Stops at the first frame in which the beeper plays, or gives up after the given number of
    // frames.
    const auto beepsWithin = [&](int frames) {
        while (frames-- > 0 && !beeper.isPlaying()) runFrames(1);
        return beeper.isPlaying();
    };
    target.setPosition({0, 0, 50});
    EXPECT_FALSE(beepsWithin(200));

    target.setPosition({0, 0, 20});
    EXPECT_TRUE(beepsWithin(60));
    // The target is at half the range, and the speed depends on that distance.
    EXPECT_FLOAT_EQ(radar.RadarSpeed, 0.75f);
}

TEST_F(MissionDisplaysTest, TheMarkerCoversItsTargetAndStaysPutWhenThatIsGone) {
    const TargetMarker marker = addTargetMarker(mission);
    marker.capture.WorldObject = target;
    marker.capture.Cam = camera.add<Camera>();
    const Sightline toRightEdge = marker.capture.Cam->throughScreen({1280, 360});
    target.setPosition(toRightEdge.origin + 50.0f * toRightEdge.direction);
    // The marker needs this frame to find its place while the target still exists.
    runFrames(1);
    target.destroy();
    runFrames(2);
    // The layout has 1.5 pixels to a unit and is measured from the middle of the screen, so the
    // right edge is at 640 / 1.5, or about 427.
    EXPECT_THAT(marker.brackets.localPosition(), isNear({1280 / 1.5f / 2, 0, 0}, 0.5f));
}

// Ahead of the helicopter and below it, the target lies low on the screen, over the instruments.
TEST_F(MissionDisplaysTest, TheMarkersCaptionsGoOverItWhenItIsLowOnTheScreen) {
    const TargetMarker marker = addTargetMarker(mission);
    marker.capture.WorldObject = target;
    marker.capture.Cam = camera.add<Camera>();
    // Puts the target 50 m out behind a pixel in the middle column, counted from the bottom of the
    // screen, and returns where the caption then lies relative to the brackets.
    const auto captionAt = [&](float pixelsUp) {
        const Sightline line = marker.capture.Cam->throughScreen({640, pixelsUp});
        target.setPosition(line.origin + 50.0f * line.direction);
        runFrames(2);
        const Rect brackets = Rect::around({0, 0}, {60, 60});
        return marker.distanceText.object().get<Panel>()->layout.within(brackets);
    };
    // The brackets reach from -30 to 30 and y grows downward, so 30 or more is below them and a
    // far corner at -30 or less is above. The change comes somewhere between 160 and 360 pixels
    // up.
    for (const float pixelsUp : {360.0f, 680.0f}) EXPECT_GE(captionAt(pixelsUp).y, 30) << pixelsUp;
    for (const float pixelsUp : {20.0f, 160.0f})
        EXPECT_LE(captionAt(pixelsUp).farCorner().y, -30) << pixelsUp;
}

}  // namespace
}  // namespace content
