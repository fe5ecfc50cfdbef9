// The pieces of a mission with the magnet.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "engine/render/mesh_view.h"
#include "game/missions/lifting/lifting_mission.h"

namespace content {

// Gives the script its magnet and its sound, and makes "AllMagnet" for the loads.
void equipForLifting(MissionBuilder& mission, LiftingMission& script);

// The model stands on the origin, and the size is that of the box around it.
CanMagnet& addLoad(MissionBuilder& mission, const Place& place, const Model& model, Vec3 size);

// A marked area on the surface, and over it a trigger for loads. The caller adds its component.
Object& addDropZone(MissionBuilder& mission, const Place& place, Vec2 size);

}  // namespace content
