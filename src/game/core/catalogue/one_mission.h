// One entry of the mission catalogue.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

struct OneMission {
    int Id = 1;
    std::string strType;
    int Type = 0;

    // Whether the second action button is shown, and its kind.
    bool HasSB = false;
    int TypeSB = 0;

    // The thresholds for three and for two stars, and how they are shown: label, unit and signs.
    float star3 = 0;
    float star2 = 0;
    std::string starmsg;
    std::string starunite;
    std::string starsigne3 = "<=";
    std::string starsigne2 = "<=";

    std::string introCam1;
    std::string introCam2;
    std::string introCam3;

    // Each mission type has its own use for these.
    float opt1 = 0;
    float opt2 = 0;
    float opt3 = 0;

    // The English title and subtitle. The screens take theirs from the string tables.
    std::string line1;
    std::string line2;
};

}  // namespace game
