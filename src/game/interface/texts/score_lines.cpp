/*
 * Turns the current mission's type and the score values in Config into coloured lines of text.
 * currentScoreLines picks the case, and the small helpers above it put together label, value and
 * unit, translating the parts that go by key. The Config fields change meaning with the mission:
 * currentScore may be a count, a flag or a distance, and winScore is text holding a time or a
 * distance. A new case must therefore agree with the mission code on what it stores where.
 */
#include "game/interface/texts/score_lines.h"

#include <charconv>

#include "game/core/state/phase.h"
#include "game/core/utilities/number_text.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/no_escape/no_escape_rocket.h"
#include "game/missions/pursuit/chase_mission.h"
#include "game/missions/pursuit/chase_mission1.h"
#include "game/missions/pursuit/radar_mission.h"

namespace game {
namespace {

constexpr Color fallingBehind{0.9f, 0.46f, 0.17f};
constexpr Color farBehind{0.9f, 0.18f, 0.18f};
// The value of currentScore until a first distance is known. -1 is exact as a float, so comparing
// with == is reliable.
constexpr float noDistanceYet = -1;
constexpr int radarChaseId = 7;

Color whiteUnless(bool condition, Color color) {
    return condition ? color : colors::white;
}

std::string score() {
    return plainText(Config::currentScore);
}

ScoreLine tally(std::string_view key, int total) {
    return {localised(key) + ": " + localisedDigits(score() + " / " + std::to_string(total))};
}

ScoreLine stars(int total = 2) {
    return tally("stars_collected", total);
}

// The label comes ready made, translated or not; the digits and the unit are localised here.
ScoreLine reading(std::string label, std::string_view value, std::string_view unitKey) {
    return {label + localisedDigits(value) + " " + localised(unitKey)};
}

ScoreLine seconds(const char* separator = " : ") {
    return reading(localised("time") + separator, Config::winScore, "sec");
}

ScoreLine metres(std::string_view key, std::string_view value) {
    return reading(localised(key) + " : ", value, "m");
}

ScoreLine answer(std::string_view key, bool yes, Color ifYes, Color ifNo = colors::white) {
    return {localised(key) + " : " + localised(yes ? "yes" : "no"), yes ? ifYes : ifNo};
}

// The percentage arrives as text so that the caller decides on its rounding.
ScoreLine capture(std::string_view percent, bool capturing = false) {
    return {localised("target_capture") + ": " + localisedDigits(percent) + "%",
            whiteUnless(capturing, colors::green)};
}

ScoreLine coursePenalty() {
    // The score serves as a flag here: anything but 0 means that the course was touched.
    const bool touched = Config::currentScore != 0;
    const float variant = Config::currentMISSION->opt1;
    if (variant == 0) return answer("touched_ring", touched, Write::colorRouge);
    // opt1 chooses the wording: 0 for rings, 1 for grass, 2 for a border. Other values give an
    // empty line.
    if (variant != 1 && variant != 2) return {};
    const std::string label = variant == 1 ? "Touched Grass : " : "Touched Border : ";
    return {label + (touched ? "YES" : "NO"), whiteUnless(touched, Write::colorRouge)};
}

Color colorOfDistance(std::string_view text) {
    float distance = 0;
    // Text that does not start with a number leaves distance at 0, which is then judged like a
    // real distance of 0.
    std::from_chars(text.data(), text.data() + text.size(), distance);
    // The farther limit is tested first, or the nearer one would hide it. With opt1 = 50 and opt2
    // = 100, a distance of 120 gives farBehind, 70 gives fallingBehind and 30 stays white.
    if (distance >= Config::currentMISSION->opt2) return farBehind;
    return whiteUnless(distance >= Config::currentMISSION->opt1, fallingBehind);
}

ScoreLines distances(bool isFinal) {
    // At the end winScore holds the greatest distance. During play it holds the present one, and
    // the greatest is in currentScore.
    if (isFinal) return {metres("max_distance", Config::winScore)};
    if (Config::currentScore == noDistanceYet) {
        return {metres("distance", "--"), metres("max_distance", "--")};
    }
    return {{metres("distance", Config::winScore).text, colorOfDistance(Config::winScore)},
            metres("max_distance", fixedText(Config::currentScore, 1))};
}

ScoreLines herding() {
    const float distance = Config::currentScore2;
    // The second line stays in the list as empty text when there is no distance, so the number of
    // lines does not change.
    return {{(Config::currentMISSION->opt1 == 1 ? "Wolf hurt : " : "Sheep hurt : ") + score()},
            {distance > 0 ? "Distance : " + fixedText(distance, 1) : ""}};
}

// A template because progress and the chasing flag are static members of the mission classes; a
// Script has to offer both under these names.
template <class Script>
ScoreLines chase() {
    return {{"Time : " + Config::winScore + " sec"},
            {"Target Capture: " + fixedText(Script::chasingProgress, 0) + " %",
             whiteUnless(Script::isCHASING, colors::green)}};
}

ScoreLine tankHealth() {
    const std::string percent = localisedDigits(fixedText(NoEscapeRocket::healthPunzer, 0));
    return {localised("tank_health") + percent + " %"};
}

}  // namespace

// isFinal makes a difference just to the missions that show distances; the others read the same
// during play and at the end.
ScoreLines currentScoreLines(bool isFinal) {
    const float second = Config::currentScore2;
    const float third = Config::currentScore3;
    switch (currentMissionType()) {
        case Config::typeParking:
        case Config::typeParcours:
        case Config::typeWreck:
        case Config::typeRescueHeli:
        case Config::typeTempest:
            return {stars()};
        case Config::typeTutorial:
            // The tutorial shows its stars while currentScore3 is 1, and otherwise one empty line.
            return {third == 1 ? stars() : ScoreLine{}};
        case Config::typeCheckpoint:
            return {seconds(), coursePenalty()};
        case Config::typeFollowMe:
        case Config::typeEscortShip:
            return distances(isFinal);
        case Config::typeBirds:
            return herding();
        case Config::typeRace:
            return {{"Position : " + OrrinUtils::NbToPos(static_cast<int>(second))}};
        case Config::typeNoEscape:
            return {tally("gangsters_crashed", 3)};
        case Config::typePedestrian:
            return {{"Timeleft : " + Config::winScore + " sec"}, {"Animals down : " + score()}};
        case Config::typeDodge:
            return {{"Collision Cars : " + score()}};
        case Config::typeDemolitionCount:
            return {tally("explode_things", 9)};
        case Config::typeRescue:
            return {reading("Timeleft : ", Config::winScore, "sec"),
                    reading("Car Accident : ", score(), "m")};
        case Config::typeRadar:
            // No capturing flag is passed, so this percentage stays white, unlike the one for
            // typeSpotlightFind.
            return {stars(), capture(plainText(second))};
        case Config::typeCanadair:
            return {stars(), answer("above_fire", second != 0, Write::colorVert)};
        case Config::typeTruck:
            return {seconds(), answer("backwards", second != 0, Write::colorVert)};
        case Config::typeDockerBoat:
            // A value of 0 means the right side is up. Here "yes" is the plain white answer and
            // "no" is the one that stands out.
            return {stars(1),
                    answer("correct_side_up", third == 0, colors::white, Write::colorRouge)};
        case Config::typeNoEscapeRocket:
            return {seconds(": "), tankHealth()};
        // Two mission scripts share this type, so the mission's Id decides whose static progress
        // is read.
        case Config::typeNoEscapeMagnet:
            return Config::currentMISSION->Id == radarChaseId ? chase<RadarMission>()
                                                              : chase<ChaseMission>();
        case Config::typeSpotlightFind:
            return {capture(fixedText(ChaseMission1::chasingProgress, 0), ChaseMission1::isCHASING),
                    seconds()};
        case Config::typeRadarFind:
            return chase<RadarMission>();
        // Mission types without a case show no lines at all.
        default:
            return {};
    }
}

}  // namespace game
