/*
 * Turns a rating into lit and unlit stars, and the fields of the current mission into three lines
 * of goals. The lines for two and three stars come from a threshold, except where the mission's
 * type puts the third in words. showGoals reads Config::currentMISSION, which must be set by then.
 */
#include "game/menus/dialogs/rating_display.h"

#include "game/core/state/config.h"
#include "game/core/utilities/number_text.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {
namespace {

// With starmsg "Time", comparison "<" and starunite "s", a value of 30 reads "Time < 30 s".
std::string threshold(const OneMission& mission, const std::string& comparison, float value) {
    return mission.starmsg + " " + comparison + " " + localisedDigits(plainText(value)) + " " +
           mission.starunite;
}

// The first match decides. A checkpoint mission whose opt1 is neither 0 nor 1 falls through to its
// threshold.
std::string goalForThreeStars(const OneMission& mission) {
    if (mission.Type == Config::typeCheckpoint && mission.opt1 == 0)
        return localised("no_rings_touched");
    if (mission.Type == Config::typeCheckpoint && mission.opt1 == 1) return "No Grass touched";
    if (mission.Type == Config::typeBirds && mission.opt1 == 1) return "Don't hurt the wolves";
    if (mission.Type == Config::typeTruck) return localised("landing_backwards");
    if (mission.Type == Config::typeDockerBoat) return localised("correct_side_up");
    return threshold(mission, mission.starsigne3, mission.star3);
}

}  // namespace

// A rating of 2 lights Star1 and Star2 and leaves Star3 off; 0 lights none.
void RatingDisplay::showRating(int rating) const {
    int mark = 0;
    for (const auto& star : {Star1, Star2, Star3})
        star->picture = ++mark <= rating ? StarOn : StarOff;
}

void RatingDisplay::showGoals() const {
    const OneMission& mission = *Config::currentMISSION;
    goalScore3->text = ": " + goalForThreeStars(mission);
    goalScore2->text = ": " + threshold(mission, mission.starsigne2, mission.star2);
    goalScore1->text = ": " + localised("achive_the_mission");
}

}  // namespace game
