// From every situation of a flight, every way out leads back to a free flight that works.
#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "game/interface/texts/write.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// The number given to landOnPad and startMission. expectFreeFlightWorks looks for "M4-prefab"
// after starting from this pad, so the two change together.
constexpr int pad = 4;

// The test casts its parameter to this type, and situationNames is indexed by the same number: 9
// is winScreen and "WinScreen". Both lists must keep the same order.
enum class Situation {
    freeFlight,
    pausedFreeFlight,
    wreckedFreeFlight,
    justLandedOnPad,
    briefing,
    justLaunched,
    inMission,
    pausedMission,
    justWon,
    winScreen,
    wreckedBehindWinScreen,
    justLost,
    lossScreen,
    briefingAfterWin,
    briefingAfterLoss,
};

// The length of this list also sets how many situations are tested: 15 names give the parameters 0
// to 14. An enumerator without a name here would not be run.
constexpr const char* situationNames[] = {"FreeFlight",
                                          "PausedFreeFlight",
                                          "WreckedFreeFlight",
                                          "JustLandedOnPad",
                                          "Briefing",
                                          "JustLaunched",
                                          "InMission",
                                          "PausedMission",
                                          "JustWon",
                                          "WinScreen",
                                          "WreckedBehindWinScreen",
                                          "JustLost",
                                          "LossScreen",
                                          "BriefingAfterWin",
                                          "BriefingAfterLoss"};

class WaysOut : public FlyingJourney, public testing::WithParamInterface<int> {
protected:
    // Expects a free flight in progress. Most situations are reached through an earlier one, by
    // way of after(): lossScreen first brings about justLost, which needs inMission, which needs
    // justLaunched, which starts the mission. Then the events follow in that order: two seconds of
    // flight, the crash, and 1.2 seconds of waiting.
    void bringAbout(Situation situation) {
        using enum Situation;
        switch (situation) {
            case freeFlight:
                return;
            case pausedFreeFlight:
                return driver.press(Button::back);
            case wreckedFreeFlight:
                return after(
                    freeFlight, [&] { crash(); }, 1.2);
            case justLandedOnPad:
                return landOnPad(driver, pad);
            case briefing:
                return after(
                    justLandedOnPad, [] {}, 2.2);
            case justLaunched:
                return startMission(driver, pad);
            case inMission:
                return after(justLaunched, [&] { flyMission(driver, {.mostSeconds = 2}); });
            case pausedMission:
                return after(inMission, [&] { driver.press(Button::back); });
            case justWon:
                return after(inMission, [] { manager().WinMission(); });
            case winScreen:
                return after(
                    justWon, [] {}, 1.2);
            case wreckedBehindWinScreen:
                return after(
                    winScreen, [&] { ditch(); }, 1.2);
            case justLost:
                return after(inMission, [&] { crash(); });
            case lossScreen:
                return after(
                    justLost, [] {}, 1.2);
            case briefingAfterWin:
                return after(winScreen, [&] { driver.click("onClickRetryMission"); });
            case briefingAfterLoss:
                return after(lossScreen, [&] { driver.click("onClickLostEndRetry"); });
        }
    }

    // The closing run gives the game time to react to the event. The short default catches the
    // moment just after it, while longer times let the next screen or the wreck come about.
    void after(Situation earlier, const std::function<void()>& event, double seconds = 0.05) {
        bringAbout(earlier);
        event();
        driver.run(seconds);
    }

    // The controls are dead behind the win screen, so the river has to come to the helicopter.
    void ditch() {
        helicopter().object().moveBy({0, -helicopter().GroundDistance, 0});
        EXPECT_TRUE(driver.runUntil([] { return helicopter().IsCrashing; }, 1));
    }

    // Whatever is neither the back key nor the application's pause is taken as a button's handler
    // and clicked.
    void take(const std::string& way) {
        if (way == "back key") return driver.press(Button::back);
        if (way != "application pause") return driver.click(way);
        driver.pause();
        driver.run(0.2);
        driver.resume();
    }

    // By the least that a player would do from wherever the way out has led.
    void goOnToFreeFlight() {
        // Each attempt waits, then either finds the free flight or takes one step towards it. From
        // the garage, the first goes back to the menu, the second enters the map and the third
        // returns. A fifth step would fail, since nothing checks where it led.
        for (int attempt = 0; attempt < 5; ++attempt) {
            driver.run(2.2);
            if (driver.scene() == "Garage") {
                driver.click("clickBack");
            } else if (driver.scene() == "Menu") {
                enterMap(driver);
            } else if (isPlaying() && isInFreeFlight()) {
                return;
            } else {
                leaveScreen();
            }
        }
        FAIL() << "stuck in phase " << Config::Step;
    }

    // The order matters, as the first button shown is the one clicked: a lost mission is aborted
    // rather than retried if both are offered. With none of them in sight, the back key is
    // pressed.
    void leaveScreen() {
        for (const char* button : {"onClickLostEndAbort", "onClickLostEndRetry", "onClick_Retry"}) {
            if (shows(button)) return driver.click(button);
        }
        driver.press(Button::back);
    }

    // Checks for leftovers of the earlier situation first, then whether the helicopter climbs and
    // a mission can start. It ends in free flight again, which the test's next bringAbout() relies
    // on.
    void expectFreeFlightWorks() {
        EXPECT_EQ(gameClock().timeScale, 1);
        EXPECT_FALSE(audio().listenerPaused);
        EXPECT_FALSE(helicopter().IsCrashing);
        EXPECT_FALSE(findObject("Mission"));
        EXPECT_FALSE(findObject("Canvas")) << "a panel is open";
        EXPECT_TRUE(findObject("LeftPad") && findObject("RightPad") && Config::showGUI);
        EXPECT_FALSE(manager().myWrite->hasFailedExplication);

        const float height = position().y;
        driver.holdAxis(Axis::vertical2, 1);
        driver.run(3.5);
        driver.releaseAxes();
        EXPECT_GT(position().y, height + 5);

        startMission(driver, pad);
        EXPECT_TRUE(findObject("M4-prefab") && isMissionUnderWay());
        goOnToFreeFlight();
    }
};

TEST_P(WaysOut, AllLeadToFreeFlight) {
    const auto situation = static_cast<Situation>(GetParam());
    enterFreeFlight(driver);
    bringAbout(situation);
    // The buttons are listed once, while the situation is on screen. The loop brings the same
    // situation about again before it tries the next one.
    std::vector<std::string> ways = driver.buttons();
    ways.insert(ways.end(), {"back key", "application pause"});
    // Buttons for the controls and the quality are not tried as ways out.
    std::erase_if(ways, [](const std::string& way) {
        return way.starts_with("onClick_Control") || way == "onClick_Quality";
    });

    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        take(way);
        // A fatal failure only leaves the function it occurs in, so without this check the loop
        // would go on from a flight that is stuck.
        ASSERT_NO_FATAL_FAILURE(goOnToFreeFlight());
        ASSERT_NO_FATAL_FAILURE(expectFreeFlightWorks());
        bringAbout(situation);
    }
}

INSTANTIATE_TEST_SUITE_P(, WaysOut, testing::Range(0, static_cast<int>(std::size(situationNames))),
                         [](const auto& info) { return situationNames[info.param]; });

}  // namespace
