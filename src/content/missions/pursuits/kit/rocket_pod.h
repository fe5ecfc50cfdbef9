// The rocket pod with its sight, and the rockets that it fires.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "game/helicopter/equipment/weapon_system.h"

namespace content {

WeaponSystem& addRocketPod(MissionBuilder& mission);

// An explosion about that many metres across, with its bang. It removes itself.
Template blast(float size);

}  // namespace content
