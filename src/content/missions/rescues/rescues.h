// The missions with ladder, bucket and magnet, and the one in the storm.
#pragma once

#include "content/missions/kit/mission_definition.h"

namespace content {

MissionDefinition burningCars();
MissionDefinition villageFire();
MissionDefinition oldCarInTheForest();
MissionDefinition containersFromTheShip();
MissionDefinition castaway();
MissionDefinition climberInTheRain();
MissionDefinition oxygenInTheStorm();

}  // namespace content
