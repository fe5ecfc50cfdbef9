// The magnet and the bucket on their chains. Each jumps to the helicopter with its first step.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "content/missions/kit/mission_definition.h"

namespace game {
class Aimant;
class Bucket;
}  // namespace game

namespace content {

// Looks down past the tail, at the gear and the ground below it.
inline constexpr MissionCamera gearCamera{.angle = 24, .aimHeight = -2.6f, .aimRight = 1.6f};

Aimant& addMagnet(MissionBuilder& mission);
Bucket& addBucket(MissionBuilder& mission);

// Near the ground, lifts the aim of gearCamera so that the camera is not pulled in under it.
void keepCameraAboveGround(MissionBuilder& mission);

}  // namespace content
