// The buildings of heliports, airstrips and army camps.
#pragma once

#include "content/models/buildings/facades.h"

namespace content {

// A hall under an arched roof, with its door toward +z.
Prop archedHall(Vec3 size, Color roof, Color ends);

Prop controlTower(Color band);
Prop fuelTank(float radius, float height, Color band);

// On stilts, under a roof.
Prop watchtower(float height, Color paint);

Prop tent();

// These swing about the top of a pole.
Prop pole(float height);
Shape windsock();
Shape flag(Color color);
Shape radarDish();

}  // namespace content
