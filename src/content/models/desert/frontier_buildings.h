// The buildings of a desert town. Sizes are of the whole building, with its height in y.
#pragma once

#include "content/models/buildings/facades.h"
#include "engine/math/random.h"

namespace content {

// Mud brick under a flat roof, with the ends of its beams showing. Some have an upper room.
Prop adobeHouse(Vec3 size, Random& random);

// A shop behind a false front, with a porch.
Prop storefront(Vec3 size, Random& random);

Prop missionChurch();

Prop waterTower();
inline constexpr float waterTowerHeight = 33;

// A canopy over pumps, with a diner behind it and a tall sign.
Prop fillingStation();

Prop motel();
Prop billboard(Color paint);
Shape caravan(Color stripe);
Shape lightPlane(Color paint);

}  // namespace content
