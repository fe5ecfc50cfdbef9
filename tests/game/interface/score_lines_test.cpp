/*
 * Checks the two score lines shown for each kind of mission, their wording, numbers and colour.
 * The fixture points the global Config at its own mission and scores; a test sets the mission's
 * type or limits and compares the result of currentScoreLines. The label texts come from the
 * localisation component, which therefore has to exist first.
 */
#include "game/interface/texts/score_lines.h"

#include "game/core/state/config.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/missions/pursuit/chase_mission.h"
#include "game/missions/pursuit/radar_mission.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ScoreLinesTest : public EngineTest {
protected:
    ScoreLinesTest() {
        createObject("Texts").add<ZQLocalization>();
        // Config holds only a pointer, so the mission is valid no longer than the fixture that
        // owns it.
        Config::currentMISSION = &mission;
        Config::winScore = "45.0";
        Config::currentScore = 1;
    }

    std::string textOf(int type, bool isFinal = false) {
        mission.Type = type;
        const auto [first, second] = currentScoreLines(isFinal);
        // The bar separates the two lines; an empty line leaves it standing at the start or end.
        return first.text + "|" + second.text;
    }

    OneMission mission;
};

TEST_F(ScoreLinesTest, EachMissionTypeHasItsLines) {
    // The two missions keep separate progress values, so different numbers show which one a line
    // has read. 33.4 is displayed as 33.
    ChaseMission::chasingProgress = 33.4f;
    RadarMission::chasingProgress = 80;
    const std::pair<int, std::string> cases[] = {
        {Config::typeFreeFlight, "|"},
        {Config::typeTutorial, "|"},
        {Config::typeCheckpoint, "Time : 45.0 s|Ring touched : Yes"},
        {Config::typeDemolitionCount, "Heaps cleared: 1 / 9|"},
        {Config::typeCanadair, "Stars collected: 1 / 2|Above the fire : No"},
        {Config::typeDockerBoat, "Stars collected: 1 / 1|Right side up : Yes"},
        {Config::typeNoEscapeRocket, "Time: 45.0 s|Tank armour: 100 %"},
        {Config::typeNoEscapeMagnet, "Time : 45.0 sec|Target Capture: 33 %"},
        {Config::typeSpotlightFind, "Capture: 0%|Time : 45.0 s"},
        {Config::typeRadarFind, "Time : 45.0 sec|Target Capture: 80 %"},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(textOf(type), text);
}

TEST_F(ScoreLinesTest, TheDistanceWarnsAsItGrows) {
    // These are the limits for the colours, and each belongs to the range it opens: 39.9 is still
    // white, 40.0 is already orange and 60.0 is red.
    mission.opt1 = 40;
    mission.opt2 = 60;
    EXPECT_EQ(textOf(Config::typeFollowMe), "Distance : 45.0 m|Widest gap : 1.0 m");
    // In the final score the value of winScore is shown as the widest gap, and the second line is
    // empty.
    EXPECT_EQ(textOf(Config::typeFollowMe, true), "Widest gap : 45.0 m|");

    const std::pair<std::string, Color> cases[] = {
        {"39.9", colors::white}, {"40.0", {0.9f, 0.46f, 0.17f}}, {"60.0", {0.9f, 0.18f, 0.18f}}};
    for (const auto& [distance, color] : cases) {
        Config::winScore = distance;
        EXPECT_EQ(currentScoreLines(false).first.color, color) << distance;
    }

    // A negative score means nothing has been measured yet: both numbers turn into dashes,
    // although winScore still holds one.
    Config::currentScore = -1;
    EXPECT_EQ(textOf(Config::typeEscortShip), "Distance : -- m|Widest gap : -- m");
}

}  // namespace
}  // namespace game
