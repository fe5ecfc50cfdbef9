// Every mission, flown by the test pilot from the main menu on.
#include <charconv>

#include "game/core/state/progress.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace game;
using namespace tools;

// Flies each mission in each listed helicopter as a test of its own, and some missions a second
// time in a careless way that must earn just one star. The fixture's constructor does the whole
// set-up in a fixed order: seed, helicopter, free flight on the right map, mission. A test body
// therefore only flies and then reads the outcome from the shared Config state, first on the win
// screen and again once that is clicked away.
constexpr int missionIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                              12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// Those in which the pilot can leave out what earns the further stars.
constexpr int sloppyMissionIds[] = {1, 4, 5, 6, 8, 9, 10, 11, 15, 16, 21};

constexpr int helicopters[] = {1, 5, 12};
constexpr float shareToSpare = 0.15f;

// Pad 20 still gives map 1, pad 21 gives map 2.
int mapOf(int padId) {
    return padId > 20 ? 2 : 1;
}

// The score is held as text. If it does not parse, from_chars leaves the variable as it was, so
// NAN comes back and every comparison with it fails.
float scoreOfWin() {
    float score = NAN;
    std::from_chars(Config::winScore.data(), Config::winScore.data() + Config::winScore.size(),
                    score);
    return score;
}

// Each helicopter flies with a seed of its own.
class Mission : public FlyingJourney, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The parameter is reached through static methods, so it can be used before the base is built.
    // Mission 4 in helicopter 12 gets seed 412.
    Mission() : FlyingJourney({.seed = padId() * 100 + helicopterNumber()}) {
        ownHelicopter(helicopterNumber());
        enterFreeFlight(driver, mapOf(padId()));
        startMission(driver, padId());
    }

    static int padId() { return std::get<0>(GetParam()); }
    static int helicopterNumber() { return std::get<1>(GetParam()); }

    void expectWin(int stars) {
        ASSERT_EQ(Config::Step, Config::stepWinMission)
            << "at " << testing::PrintToString(position());
        EXPECT_EQ(Config::winNbStar, stars) << "with a score of " << Config::winScore;
        clickWhenShown(driver, "onClickWinEndMission");
        driver.run(3);
        EXPECT_EQ(bestRating(Config::currentMISSION->Id), stars);
        EXPECT_EQ(Config::STARS, stars);
        EXPECT_TRUE(isPlaying() && isInFreeFlight()) << "in phase " << Config::Step;
    }
};

class SloppyMission : public Mission {};

TEST_P(Mission, IsWonWithThreeStars) {
    flyMission(driver);
    const OneMission& entry = *Config::currentMISSION;
    if (entry.starsigne3 == "<=") {
        // With a limit of 100, the pilot's score must be 85 or less.
        const float threshold = entry.Type == Config::typeCheckpoint ? entry.star2 : entry.star3;
        EXPECT_LE(scoreOfWin(), threshold * (1 - shareToSpare));
    }
    expectWin(3);
}

TEST_P(SloppyMission, IsWonWithOneStar) {
    flyMission(driver, {.sloppy = true});
    expectWin(1);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    return fmt::format("M{}InHelicopter{}", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, Mission,
                         testing::Combine(testing::ValuesIn(missionIds),
                                          testing::ValuesIn(helicopters)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(, SloppyMission,
                         testing::Combine(testing::ValuesIn(sloppyMissionIds), testing::Values(1)),
                         nameOf);

}  // namespace
