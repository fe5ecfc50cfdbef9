// Flying, through the whole game: the figures of the flight model, and every way to control it.
#include "content/maps/coast/coast.h"
#include "engine/scene/clock.h"
#include "engine/scene/resources.h"
#include "engine/ui/pointer_tracker.h"
#include "game/core/course/tutorial.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// The test values fill these by position, so the order matters. The top speed is set on the
// helicopter and the others are measured; the climb, negated, also serves as the rate of descent.
struct Figures {
    float topSpeed, climb, forward, yawRate, stoppingDistance;
};

// Of the first helicopter, given that top speed.
class FlightFigures : public FlyingJourney, public testing::WithParamInterface<Figures> {
protected:
    // Puts a template of the same name in place of the usual one, which it still calls before it
    // changes the speed. The usual one is looked up beforehand and captured by value, since the
    // lambda is used after the constructor's local is gone. All this must come before the flight
    // is entered, where the helicopter is built.
    FlightFigures() {
        const auto usual = resources().find<Template>("heli/Heli1");
        resources().addTemplate("heli/Heli1", [usual](Object& root) {
            usual->build(root);
            root.get<HelicopterController>()->FORWARD_MAXSPEED = GetParam().topSpeed;
        });
        enterFreeFlight(driver);
    }

    // The mean over a second, once the axis has been held for a while from a hover over the sea.
    float steady(float HelicopterController::*figure, Axis axis, float value) {
        // Letting go and placing it anew keeps one measurement from leaking into the next.
        driver.releaseAxes();
        driver.place({-900, 400, -1000}, 90);
        driver.holdAxis(axis, value);
        driver.run(7);
        float sum = 0;
        for (int frame = 0; frame < Driver::framesPerSecond; ++frame) {
            driver.runFrames(1);
            sum += helicopter().*figure;
        }
        return sum / Driver::framesPerSecond;
    }
};

TEST_P(FlightFigures, HoldWithinATwentieth) {
    constexpr float handsOffDrift = 0.7f;
    // The tolerance is a twentieth of the figure's size: 0.305 for a climb of 6.1. FloatNear does
    // not accept a negative tolerance, hence the abs for the descent.
    const auto near = [](float figure) {
        return testing::FloatNear(figure, std::abs(figure) / 20);
    };
    const Figures& expected = GetParam();

    driver.holdAxis(Axis::vertical2, 1);
    // The second is timed from full lift, not from the press. This part has to come first, while
    // the helicopter still stands on its pad.
    ASSERT_TRUE(driver.runUntil([] { return helicopter().forceAltitude == 1; }, 0.1));
    const float start = gameTime();
    ASSERT_TRUE(driver.runUntil([] { return !helicopter().IsOnGround; }, 2));
    EXPECT_THAT(gameTime() - start, near(1));
    EXPECT_THAT(steady(&HelicopterController::SpeedAltitude, Axis::vertical2, 1),
                near(expected.climb));
    EXPECT_THAT(steady(&HelicopterController::SpeedAltitude, Axis::vertical2, -1),
                near(-expected.climb));
    EXPECT_THAT(steady(&HelicopterController::SpeedTurn, Axis::horizontal, 1),
                near(expected.yawRate));
    // Kept as the last of the steady figures, because the stopping distance below starts from the
    // speed it leaves.
    EXPECT_THAT(steady(&HelicopterController::SpeedForward, Axis::vertical, 1),
                near(expected.forward));

    driver.releaseAxes();
    driver.runFrames(1);
    const Vec3 released = position();
    ASSERT_TRUE(driver.runUntil([] { return helicopter().SpeedForward < handsOffDrift; }, 10));
    // steady() set the heading to 90, so the way forward is along x. Stopped means slower than
    // handsOffDrift, as some speed may remain with hands off.
    EXPECT_THAT(position().x - released.x, near(expected.stoppingDistance));
}

INSTANTIATE_TEST_SUITE_P(, FlightFigures,
                         testing::Values(Figures{15, 6.1f, 15, 0.79f, 14},
                                         Figures{39, 15.7f, 36.9f, 0.81f, 32},
                                         Figures{45, 18.2f, 42.3f, 0.81f, 36}),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the speed is rounded to a whole number, as in 15, 39 and 45.
                             return std::to_string(roundToInt(info.param.topSpeed));
                         });

class Flight : public FlyingJourney {
protected:
    Flight() { enterFreeFlight(driver); }
};

TEST_F(Flight, EndsInTheSeaWithAReasonAndRespawnsAtTheNearestPad) {
    driver.place(content::coast::map().padOf(11).shifted({0, 5, -200}), 0);
    driver.holdAxis(Axis::vertical2, -0.5f);
    ASSERT_TRUE(driver.runUntil(hasFailed, 10));
    driver.releaseAxes();
    driver.run(1.1);
    EXPECT_TRUE(helicopter().CrashWater);
    // In free flight there is no mission to abandon, so retry is offered without abort.
    EXPECT_FALSE(shows("onClickLostEndAbort"));
    EXPECT_TRUE(showsText(localised("failed_water")));

    driver.click("onClickLostEndRetry");
    driver.run(2);
    EXPECT_THAT(position(), isNear(content::coast::map().padOf(11), 20));
    EXPECT_TRUE(helicopter().IsOnGround && !helicopter().IsCrashing);
}

TEST_F(Flight, IsPushedBackAtTheEdgeOfTheMap) {
    // Heading 180 looks towards negative z. At a speed of 15, forty seconds would cover 600 and
    // end near z -1750, so staying above -1500 takes a push back.
    driver.place({0, 100, -1150}, 180);
    driver.holdAxis(Axis::vertical, 1);
    driver.run(40);
    EXPECT_GT(position().z, -1500);
    EXPECT_FALSE(helicopter().IsCrashing);
}

class ByTouch : public FlyingJourney {
protected:
    ByTouch() : FlyingJourney({.device = {.touch = true}}) {}
};

TEST_F(ByTouch, ANewPlayerWinsTheTutorialAndTheRingCourse) {
    ASSERT_NO_FATAL_FAILURE(winTutorialAndRingCourse());
    driver.restart();
    // Read after a restart, so the two ratings of 3 and the 6 stars they bring come from storage.
    EXPECT_EQ(std::tuple(bestRating(1), bestRating(4), Config::STARS), std::tuple(3, 3, 6));
}

// The lessons show the pads one by one, and a thumb where one is still hidden does nothing.
TEST_F(ByTouch, ANewPlayerFliesOnlyByThePadsThatTheLessonsShow) {
    enterMap(driver);
    const Tutorial& lessons = missionScript<Tutorial>();
    // Two taps take the player past the opening, up to the lesson in looking around.
    driver.tap({600, 300});
    driver.tap({600, 300});
    ASSERT_EQ(lessons.Step, Tutorial::looking);

    // A thumb on the middle of the left pad, pushed up to its rim.
    const auto climbFor = [&](float seconds) {
        const Rect pad = findOn<ManageGUI>("GuiControl")->guiLeftPad->screenRect();
        // Pointer positions count y downwards, so taking half the height away moves the thumb up.
        // The frame between down and move lets the game see the thumb land in the middle first,
        // and the one after the release lets it see the thumb go.
        const Vec2 middle = flippedOnScreen(pad.centre());
        driver.pointer(PointerEvent::Kind::down, middle);
        driver.runFrames(1);
        driver.pointer(PointerEvent::Kind::move, middle - Vec2(0, pad.height / 2));
        driver.run(seconds);
        driver.pointer(PointerEvent::Kind::up, middle - Vec2(0, pad.height / 2));
        driver.runFrames(1);
    };
    climbFor(2);
    EXPECT_TRUE(helicopter().IsOnGround);

    ASSERT_TRUE(driver.runUntil([&] { return lessons.Step == Tutorial::climbing; }, 15));
    driver.run(0.5);  // for the pad to show, and the player to see it
    climbFor(2);
    // The same thumb now lifts the helicopter, which proves that the first try failed because the
    // pad was hidden and not because the thumb missed it.
    EXPECT_GT(helicopter().GroundDistance, 2);
}

class EachControlMode : public ByTouch,
                        public testing::WithParamInterface<std::tuple<const char*, bool>> {};

// This mission takes all four axes, the second button and a tap.
TEST_P(EachControlMode, PutsTheBurningCarsOut) {
    const auto [modeButton, leftHanded] = GetParam();
    // The left-handed setting is made in the menu's options before the map is entered, while the
    // control mode is chosen from the pause menu in flight.
    if (leftHanded) {
        for (const char* button : {"onClickOption", "onClickOptionLefthand", "onClickBack"})
            clickWhenShown(driver, button);
    }
    enterFreeFlight(driver);
    for (const char* button : {"askForPause", modeButton, "onClick_Resume"})
        clickWhenShown(driver, button);
    EXPECT_EQ(Config::leftHand, leftHanded);

    Pilot(driver, 120).fly([](Pilot& pilot) { pilot.landAt(content::coast::map().padOf(5)); });
    clickWhenShown(driver, "onClickLaunchMission");
    flyMission(driver);
    EXPECT_EQ(Config::Step, Config::stepWinMission);
}

INSTANTIATE_TEST_SUITE_P(, EachControlMode,
                         testing::Combine(testing::Values("onClick_ControlEZ",
                                                          "onClick_ControlHARD",
                                                          "onClick_ControlGYRO"),
                                          testing::Bool()),
                         [](const auto& info) {
                             // Cuts off "onClick_Control", which is 15 characters long, and leaves
                             // names such as EZ and GYROLeftHanded.
                             return std::string(std::get<0>(info.param)).substr(15) +
                                    (std::get<1>(info.param) ? "LeftHanded" : "");
                         });

}  // namespace
