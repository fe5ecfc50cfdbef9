/*
 * Tries out the developers' aids: the frame rate monitor is fed frames of a chosen length, while
 * the other tools are used inside a running game, by clicking their buttons or setting their
 * fields. The results are read from the shared Config, the preferences and the helicopter's
 * position, so each step builds on the state the one before it left.
 */
#include "engine/scene/world.h"
#include "game/core/diagnostics/debug_mission.h"
#include "game/core/diagnostics/delete_saved_prefs.h"
#include "game/core/diagnostics/fps.h"
#include "game/core/diagnostics/inspector_notes.h"
#include "game/core/diagnostics/race_records.h"
#include "game/core/pads/start_mission.h"
#include "tests/journeys/flying_journey.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;

class FrameRateMonitor : public EngineTest {
protected:
    // Each window of the monitor is a frame longer than a second.
    void runWindows(int count, int rate) {
        // The extra frame takes each window past the second: three windows at a rate of 25 are 78
        // frames of 0.04 s, or 3.12 s.
        for (int frame = 0; frame < count * (rate + 1); ++frame) app.runFrame(1.0 / rate);
    }
};

TEST_F(FrameRateMonitor, ChangesItsMindAfterFourSeconds) {
    createObject("Fps").add<Fps>();
    runWindows(3, 25);
    EXPECT_FALSE(Config::LOW_FPS);
    runWindows(2, 25);
    EXPECT_TRUE(Config::LOW_FPS && !Config::VERY_LOW_FPS);
    runWindows(5, 60);
    EXPECT_FALSE(Config::LOW_FPS);

    // Five windows at 60 were enough to clear the flag above, but once it is forced even nine must
    // not.
    Config::forceLOWFPS = true;
    runWindows(5, 18);
    runWindows(9, 60);
    EXPECT_TRUE(Config::LOW_FPS && Config::VERY_LOW_FPS);
}

using DeveloperTools = FlyingJourney;

TEST_F(DeveloperTools, JumpToAPadButNotBeyondTheFirst) {
    tools::enterFreeFlight(driver);
    createObject("Debug").add<DebugMission>();
    driver.run(1);
    const Vec3 before = position();
    for (const char* button : {"--", "GO"}) driver.click(button);
    EXPECT_THAT(position(), isNear(before, 0.1f));
    for (const char* button : {"++", "++", "GO"}) driver.click(button);
    EXPECT_THAT(position(), isNear(manager().allMission[1]->ReSpawn->position(), 0.1f));

    driver.click("Reset");
    EXPECT_FALSE(preferences().contains("tutorial"));
    createObject("Debug").add<DebugCar>();
    EXPECT_EQ(Config::currentMISSION->Id, 1);
}

TEST_F(DeveloperTools, CompleteMissionsAndBankOnlyTheMissingStars) {
    // Mission 2 already has two of its three stars, so completing both levels adds three and one
    // for a total of 6. Paying out in full again would make 8.
    recordRating(2, 2);
    world().build([] {
        deleteSavedPrefs& tool = createObject("Debug").add<deleteSavedPrefs>();
        tool.completeLevels = true;
        tool.levelsCount = 2;
    });
    EXPECT_EQ(std::tuple(bestRating(1), bestRating(2), bestRating(3), Config::STARS),
              std::tuple(3, 3, 0, 6));
    EXPECT_EQ(MinAttribute{2.7f}.GetValue(1), 2);
}

}  // namespace
