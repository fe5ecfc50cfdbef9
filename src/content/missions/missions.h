// Every mission's content, by the id of its pad.
#pragma once

#include <optional>

#include "content/missions/kit/mission_definition.h"

namespace content {

std::optional<MissionDefinition> missionDefinition(int id);

// The templates "mission/M" + id + "-prefab".
void registerMissions();

}  // namespace content
