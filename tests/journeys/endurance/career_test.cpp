// A whole career from an empty data folder, with restarts in between. Only the flights to pads and
// bonus stars are cut short.
#include <set>

#include "game/core/pads/start_mission.h"
#include "game/core/stars/stars_main.h"
#include "game/core/state/progress.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

class Career : public FlyingJourney {
protected:
    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void winRunningMission() {
        flyMission(driver);
        ASSERT_EQ(Config::Step, Config::stepWinMission)
            << "mission " << Config::currentMISSION->Id << " in helicopter " << Config::CAR;
        clickWhenShown(driver, "onClickWinEndMission");
    }

    void collectBonusStars(int map) {
        driver.restart();
        enterMap(driver, map);
        for (const Ref<StarsOne>& star : findOn<StarsMain>("MainStars")->allStars) {
            driver.place(star->object().position(), 0);
            driver.run(0.2);
            EXPECT_FALSE(helicopter().IsCrashing) << "at star " << star->ID;
        }
        EXPECT_EQ(foundStarCount(map), 10);
    }

    // Tries to buy each helicopter in turn, and leaves with the last that it may fly.
    void goShopping() {
        driver.restart();
        clickWhenShown(driver, "onClickGarage");
        driver.run(0.3);
        // Enough steps to reach the first helicopter from any other, and then to pass each one on
        // the way up.
        for (int step = 1; step < helicopterCount; ++step) turnTo("PreviousCar");
        for (int step = 1; step < helicopterCount; ++step) turnTo("NextCar");
        driver.click("clickBack");
    }

    void turnTo(const char* arrow) {
        if (shows(arrow)) driver.click(arrow);
        driver.run(0.3);
        if (shows("clickStarCar")) driver.click("clickStarCar");
        // Config::CAR stays at the last helicopter that may be flown while a locked one is on
        // show, so a locked one adds nothing new to the set.
        flyable.insert(Config::CAR);
    }

    std::set<int> flyable;
};

TEST_F(Career, WinsEveryMissionFindsEveryStarAndUnlocksEveryHelicopterThatCanBeEarned) {
    // Twenty missions at 3 stars, and ten bonus stars on each of two maps at 3 apiece, make 120.
    // After 115 are spent, 5 remain.
    constexpr int missionsBetweenRestarts = 4, allStars = 20 * 3 + 20 * 3, allPrices = 115;
    enterMap(driver);
    // A new player's first flight starts in mission 1 by itself, so the loop begins at 2.
    ASSERT_NO_FATAL_FAILURE(winRunningMission());
    for (int id = 2; id <= 20; ++id) {
        if (id % missionsBetweenRestarts == 0) {
            goShopping();
            enterMap(driver);
        }
        startMission(driver, id);
        ASSERT_NO_FATAL_FAILURE(winRunningMission());
        EXPECT_EQ(bestRating(id), 3) << "mission " << id << " in helicopter " << Config::CAR;
    }
    for (const int map : {1, 2}) collectBonusStars(map);
    goShopping();

    driver.restart();
    // Numbers 6 and 9 are missing because they open after days of wall clock time, which this
    // career does not skip.
    EXPECT_THAT(flyable, testing::ElementsAre(1, 2, 3, 4, 5, 7, 8, 10, 11, 12));
    EXPECT_EQ(Config::CAR, 12);
    EXPECT_EQ(Config::STARS, allStars - allPrices);
}

}  // namespace
