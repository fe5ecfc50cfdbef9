// What can go wrong in the missions with ladder, bucket and magnet, and in the storm.
#include "driver/pilot/plans/lifting.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/helicopter/equipment/ladder.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/missions/fire/canadair_fire.h"
#include "game/missions/fire/canadair_main.h"
#include "game/missions/lifting/lifting_mission.h"
#include "game/missions/rescue/man_brain.h"
#include "game/missions/rescue/rescue_heli.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// Flies the rescue, fire and lifting missions into trouble and checks that each mishap is told to
// the player, that the equipment obeys, and that nothing is left behind by a flight broken off.
// The fixture enters free flight, then a test starts a mission and hands a plan to the pilot, who
// skips the intro before following it. When the plan has ended, the test looks at the mission's
// script, the Config state and the texts on screen.
class Rescues : public FlyingJourney {
protected:
    Rescues() { enterFreeFlight(driver); }

    void begin(int padId, const std::function<void(Pilot&)>& plan) {
        startMission(driver, padId);
        Pilot(driver, 200).fly([&](Pilot& pilot) {
            pilot.skipIntro();
            plan(pilot);
        });
    }

    void expectLossShowing(const std::string& reason) {
        driver.run(1.2);
        EXPECT_EQ(Config::Step, Config::stepFinFailed);
        EXPECT_TRUE(showsText(reason)) << reason;
    }

    // Static, so that plans without a capture can call it. It asks the current mission's script
    // each time, so a mission must have been started.
    static CanMagnet& firstLoad() { return *missionScript<LiftingMission>().allChildren.front(); }
};

TEST_F(Rescues, HittingThePersonLosesAndSaysSo) {
    // This plan has no end of its own: its last loop keeps closing in on the person until the
    // flight is broken off from outside.
    begin(11, [](Pilot& pilot) {
        // From behind, to keep clear of the hover point.
        const Object& person = missionScript<RescueHeli>().myMan->object();
        pilot.travelTo(person.position() - person.forward() * 5.0f + worldUp * 8.0f);
        while (true) pilot.approach(person.position() + worldUp * 1.5f, pilot.heading());
    });
    expectLossShowing(localised("level_help_message_rescue_woman", 3));
}

TEST_F(Rescues, TheLadderCanBeWorkedAndReversedBeforeTheClimb) {
    begin(11, [](Pilot& pilot) {
        const RescueHeli& mission = missionScript<RescueHeli>();
        const auto& segments = mission.myLadder->allLadder;
        const ScreenPicture& button = *manager().myGui->guiBreak;
        bool down = false;
        // Each press reverses the ladder, and the flag keeps count of which way it should be
        // going. The button must show the first picture just when the ladder is being let down.
        const auto press = [&] {
            pilot.pressSecondButton();
            down = !down;
            EXPECT_EQ(button.picture == Picture::load("img/ladder1"), down) << "lit if let down";
        };
        pilot.travelTo(mission.CheckLadder->position() + worldUp * 20.0f);
        // Lets down for 2 seconds, pulls up for 0.7 and lets down again for 9. Both reversals
        // happen before the movement is complete, yet all ten segments must be out in the end.
        for (const double seconds : {2.0, 0.7, 9.0}) {
            press();
            pilot.wait(seconds);
        }
        EXPECT_EQ(segments.size(), 10u);
        EXPECT_NEAR(pilot.position().y - segments.front()->position().y, 4.5, 0.3);
        press();
        pilot.wait(9);
        EXPECT_EQ(segments.size(), 1u);
        EXPECT_EQ(mission.myLadder->ladderOneLength, 0);
        press();
        pilot.wait(9);
        // Reverses the ladder once more and leaves at once, so the flight below takes over while
        // it is still moving and must win nonetheless.
        press();
    });
    flyMission(driver, {.sloppy = true});
    EXPECT_EQ(Config::Step, Config::stepWinMission);
}

TEST_F(Rescues, AContainerInTheWaterLosesAndSaysSo) {
    begin(9, [](Pilot& pilot) {
        plans::pickUp(pilot, firstLoad());
        // Carries the container 50 aside from where it was picked up before letting it go; the
        // wait then leaves it time to fall.
        pilot.hoverAt(pilot.position() - worldForward * 50.0f);
        pilot.pressSecondButton();
        pilot.wait(10);
    });
    expectLossShowing(localised("level_help_message_unload_boat", 3));
}

TEST_F(Rescues, ALoadFallsWhenTheHelicopterCrashes) {
    begin(8, [](Pilot& pilot) { plans::pickUp(pilot, firstLoad()); });
    // Without a load on the hook the checks after the crash would prove nothing.
    ASSERT_TRUE(firstLoad().isConnect);
    crash();
    expectLossShowing(localised("mission_fail"));
    driver.run(6);
    // A kinematic body is not moved by gravity, so the joint has to be handed over to the physics
    // for the load to fall.
    EXPECT_FALSE(missionScript<LiftingMission>().myAimant->firstJoin->isKinematic());
    const Vec3 load = firstLoad().object().position();
    EXPECT_LT(load.y, Pilot::highestGround(load, load) + 3);
}

TEST_F(Rescues, AnEmptyBucketDoesNotPour) {
    // The button is pressed straight after the intro, before the bucket has been anywhere near
    // water.
    begin(5, [](Pilot& pilot) { pilot.pressSecondButton(); });
    EXPECT_FALSE(missionScript<CanadairMain>().isVidange);
}

// Five houses burn round a village green, and the arrow leads to the nearest that still burns.
TEST_F(Rescues, TheBeaconStandsByTheBurningFireNearestTheHelicopter) {
    begin(10, [](Pilot&) {});
    const auto& fires = missionScript<CanadairMain>().allChildren;
    ASSERT_EQ(fires.size(), 5);
    const auto beaconBy = [this](const CanadairFire& fire) {
        // Measured on the map, so the beacon's height above the fire does not matter.
        return distance(onMap(driver.find("Beacon")), onMap(fire.object().position())) < 0.5f;
    };
    // Leaves out the last of the five fires, since no other would be left for the beacon to move
    // to once that one was out.
    for (const Ref<CanadairFire>& fire : fires | std::views::take(fires.size() - 1)) {
        driver.place(fire->object().position() + Vec3(0, 25, 0), 0);
        driver.run(0.2);
        EXPECT_TRUE(beaconBy(*fire)) << testing::PrintToString(fire->object().position());
        fire->isLife = 0;
        fire->Extinguish();
        driver.run(0.2);
        EXPECT_FALSE(beaconBy(*fire));
    }
}

TEST_F(Rescues, ALoadStaysOnAnUnstretchedChainBelowTheRotorHoweverRoughlyItIsFlown) {
    begin(8, [](Pilot& pilot) { plans::pickUp(pilot, firstLoad()); });
    const Object& magnet = missionScript<LiftingMission>().myAimant->object();
    // Climbs for eight seconds first, to have room for the rough flying that follows.
    driver.holdAxis(Axis::vertical2, 1);
    driver.run(8);
    // A fixed seed, so that a failing frame can be reached again in the next run.
    Random random(3);
    for (int frame = 0; frame < 30 * Driver::framesPerSecond; ++frame) {
        if (frame % 90 == 0) {
            for (const Axis axis : {Axis::vertical, Axis::horizontal, Axis::horizontal2})
                driver.holdAxis(axis, random.between(-1, 2));
            // Lift changes direction every 90 frames: up from frame 0, down from 90, up again from
            // 180.
            driver.holdAxis(Axis::vertical2, frame % 180 == 0 ? 1 : -1);
        }
        driver.runFrames(1);
        ASSERT_LT(distance(magnet.position(), position()), 4.6) << "frame " << frame;
        ASSERT_LT(magnet.position().y, position().y + 1) << "frame " << frame;
    }
    driver.releaseAxes();
    // With the controls released, the swinging must die down until the magnet hangs almost
    // straight below.
    driver.run(6);
    EXPECT_LT(length(flat(magnet.position() - position())), 0.6);
}

// Each is broken off every so many seconds of the pilot's flight, until a flight reaches its end.
class BrokenOff : public Rescues, public testing::WithParamInterface<int> {
protected:
    void expectAllAsBefore(Color fog) {
        const CameraMove& camera = *manager().myCam;
        EXPECT_EQ(helicopter().FORWARD_MAXSPEED, 39);
        EXPECT_EQ(helicopter().ForceDrag, 0);
        EXPECT_EQ(helicopter().tempestRight, 0);
        EXPECT_FALSE(camera.isDecroching);
        EXPECT_EQ(std::tuple(camera.AngleDefault, camera.UpDefault, camera.RightDefault),
                  usualCamera);
        EXPECT_TRUE(findObject("SkyNorm") && !findObject("SkyRain"));
        EXPECT_EQ(atmosphere().fogColor, fog);
    }

    // Taken when the fixture is built, after free flight has begun and before any mission can
    // change the camera.
    std::tuple<float, float, float> usualCamera{manager().myCam->AngleDefault,
                                                manager().myCam->UpDefault, 0};
};

TEST_P(BrokenOff, AtAnyStepLeavesEverythingWorking) {
    const Color fairFog = atmosphere().fogColor,
                fairSun = findOn<Light>("Directional light")->color;
    startMission(driver, GetParam());
    bool abortNext = false;
    // The flights last 1, 14, 27 seconds and so on, at most 287, so the break comes at a later
    // step each time. The loop ends early once a flight is over before its time is up.
    for (double seconds = 1; seconds < 300; seconds += 13) {
        flyMission(driver, {.mostSeconds = seconds});
        if (!isPlaying()) break;
        SCOPED_TRACE(seconds);
        driver.press(Button::back);
        // Aborts and retries take turns, beginning with an abort.
        abortNext = !abortNext;
        driver.click(abortNext ? "onClick_Retry" : "onClick_RetryMission");
        // Only a retry brings the fair weather back.
        expectAllAsBefore(abortNext ? atmosphere().fogColor : fairFog);
        EXPECT_TRUE(abortNext ? findObject("LeftPad") && Config::showGUI
                              : findOn<Light>("Directional light")->color == fairSun);
        abortNext ? startMission(driver, GetParam())
                  : clickWhenShown(driver, "onClickLaunchMission");
    }
    // The last flight, which ran to its end after all those breaks, has to be a win.
    EXPECT_EQ(Config::Step, Config::stepWinMission);
}

INSTANTIATE_TEST_SUITE_P(, BrokenOff, testing::Values(5, 8, 9, 10, 11, 15, 16),
                         testing::PrintToStringParamName());

}  // namespace
