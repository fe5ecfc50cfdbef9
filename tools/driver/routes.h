// The ways through the game's screens that most journeys begin with. They click as a player would;
// only the flight to a pad is cut short.
#pragma once

#include "driver/driver.h"

namespace tools {

// From the menu's main page until the controls show. On a first launch that is in the tutorial.
void enterMap(Driver& driver, int map = 1);

// Likewise, and then out of the tutorial if it has begun.
void enterFreeFlight(Driver& driver, int map = 1);

// Lowers the helicopter onto that start pad, until the pad has taken it.
void landOnPad(Driver& driver, int padId);

// Waits for the button to appear, as after a result or a landing, and clicks it.
void clickWhenShown(Driver& driver, std::string_view handler);

// From free flight through the pad and its briefing into the mission.
void startMission(Driver& driver, int padId);

}  // namespace tools
