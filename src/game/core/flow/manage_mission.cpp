// The flow follows as soon as there is a helicopter to drive it.
#include "game/core/flow/manage_mission.h"

#include "game/core/state/config.h"
#include "game/menus/dialogs/pause_gui.h"

namespace game {

void ManageMission::onCreate() {}
void ManageMission::beforeFirstFrame() {}
void ManageMission::onFrame() {}
void ManageMission::LostMission() { Config::Step = Config::stepFinFailed; }

void PauseGui::onCreate() {}
void PauseGui::askForPause() {}

}  // namespace game
