// The missions that are flown through rings.
#pragma once

#include "content/missions/kit/mission_definition.h"

namespace content {

MissionDefinition canyonTutorial();
MissionDefinition coastTutorial();
MissionDefinition riverRings();

}  // namespace content
