// The catalogue of the twenty missions.
#pragma once

#include "game/core/catalogue/one_mission.h"

namespace game {

// The second map's tutorial pad has an id of its own, but plays entry 1.
inline constexpr int secondTutorialId = 21;

struct InitMissions {
    // Fills Config::AllMissions afresh. The string tables must be loaded, for the score labels.
    static void setAllMissions();
};

// The first entry for an id that the catalogue does not hold.
const OneMission& catalogueEntry(int id);

}  // namespace game
