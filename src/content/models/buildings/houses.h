// The buildings of villages and farms. Sizes are of the whole building, with its height in y, and
// ridges run along x.
#pragma once

#include "content/models/buildings/facades.h"
#include "engine/math/random.h"

namespace content {

// With its gables, and its eaves at height 0.
Prop pitchedRoof(Vec3 size, Color gables, Color roof);

// Walls under a pitched roof. They reach into the ground, so it may stand on a slope.
Prop gabled(Vec3 size, float roofHeight, Cladding cladding, Color roof);

Prop house(Vec3 size, Random& random);
Prop church();
Prop barn();
Prop silo();
Prop hayBale();

// What turns on these does so about its own z axis, at the hub.
Prop waterMillHouse();
Shape millWheel();
inline constexpr Vec3 millWheelHub{0, 1.2f, 8.6f};

Prop windmillTower();
Shape windmillSails();
inline constexpr Vec3 windmillHub{0, 17.5f, 5.2f};

}  // namespace content
