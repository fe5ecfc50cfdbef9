// What stands beside roads and across the countryside.
#pragma once

#include "content/models/buildings/prop.h"

namespace content {

// Its arm reaches out along +z.
Prop streetLamp();
Prop trafficLight();

// Too plain to drive, but cheap enough to fill car parks and scrap heaps.
Shape parkedCar(Color paint);
Shape parkedLorry(Color cab, Color load);

// One stretch between two points on the ground.
Prop railFence(Vec3 from, Vec3 to, Color paint);
Prop boardFence(Vec3 from, Vec3 to, Color paint);

Prop pylon();
// Where its wires hang, in its own axes.
inline constexpr Vec3 pylonHooks[] = {{-6, 21, 0}, {6, 21, 0}, {0, 28, 0}};
Prop wire(Vec3 from, Vec3 to);

// The blades turn about their own z axis, at the hub.
Prop turbineTower();
Shape turbineBlades();
inline constexpr Vec3 turbineHub{0, 58, 4.5f};

// A scrapyard's crane, with its jib toward +z.
Prop grabCrane();

}  // namespace content
