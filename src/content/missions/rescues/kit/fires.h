// The pieces of a fire-fighting mission.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "game/missions/fire/canadair_main.h"

namespace content {

// The script with its bucket, its gauge and a beacon, which starts there and then stands by the
// burning fire nearest the helicopter. The fires come afterwards.
CanadairMain& addFireFighting(MissionBuilder& mission, Vec3 beacon);

// The size is the width of what burns.
void addBlaze(MissionBuilder& mission, Vec3 position, float size);

}  // namespace content
