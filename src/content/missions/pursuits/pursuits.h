// The missions in which something is followed, hunted down or blown up.
#pragma once

#include "content/missions/kit/mission_definition.h"

namespace content {

MissionDefinition escortToTheHarbour();
MissionDefinition escortOverThePass();
MissionDefinition helicopterChase();
MissionDefinition boatChase();

MissionDefinition robberInTheCity();
MissionDefinition robberOnTheCoastRoad();
MissionDefinition truckInTheNight();
MissionDefinition robberInHiding();

MissionDefinition landslide();
MissionDefinition tankInTheFarmland();
MissionDefinition tankInTheCity();

}  // namespace content
