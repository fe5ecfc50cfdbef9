// The magnet and the bucket on their chains. Each jumps to the helicopter with its first step.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "content/missions/kit/mission_definition.h"

namespace game {
class Aimant;
class Bucket;
}  // namespace game

namespace content {

// For the pad of a mission with either: past the tail, with the gear in view.
inline constexpr MissionCamera gearCamera{.angle = 23, .aimHeight = -0.7f, .aimRight = 1.8f};

// Tilts that camera down whenever the helicopter is low and slow. The magnet and bucket ask for it.
void watchGear(MissionBuilder& mission);

Aimant& addMagnet(MissionBuilder& mission);
Bucket& addBucket(MissionBuilder& mission);

}  // namespace content
