#include "game/core/pads/start_mission.h"

namespace game {

void StartMission::onCreate() {}
void StartMission::onEnable() {}
void StartMission::onTriggerBegin(Collider&) {}
void StartMission::onTriggerStay(Collider&) {}
void StartMission::onTriggerEnd(Collider&) {}

}  // namespace game
