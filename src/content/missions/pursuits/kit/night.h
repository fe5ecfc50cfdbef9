// The night of the search mission.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "game/missions/pursuit/chase_mission1.h"

namespace content {

// Gives the script its darkness and its spotlight. The sky is starry for as long as that exists.
void equipForNight(MissionBuilder& mission, ChaseMission1& script);

// Something for the spotlight to find, hidden until the search place is reached.
void hideInTheDark(ChaseMission1& script, MeshView& target, Vec3 size);

}  // namespace content
