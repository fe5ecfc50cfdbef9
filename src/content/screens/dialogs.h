// The dialogs of a flight scene: pause, briefing, win and loss, and the ways to the garage.
#pragma once

#include "content/prelude.h"

namespace game {
class ManageMission;
class ToolBoard;
}  // namespace game

namespace content {

// Builds them all, binds their buttons to the manager and fills in its `garageMessage`,
// `garageButton` and `pause`. The flight controls, made afterwards, want that garage button.
void addDialogs(ManageMission& missions);

// Has the flight records and the board's fuel level stored whenever a dialog opens.
void storeRecordsOnDialogs(const ManageMission& missions, ToolBoard& board);

}  // namespace content
