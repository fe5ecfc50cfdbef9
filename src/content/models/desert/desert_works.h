// What engineers have put in the desert.
#pragma once

#include "content/models/buildings/bridges.h"

namespace content {

// Lies along x and holds its water back on the side of +z. The origin is the middle of the road on
// its crest.
Prop dam(float length, float height);
inline constexpr float damCrestWidth = 18;

// Where its spillway runs, from the crest down to the river.
std::vector<Vec3> spillwayOf(float damHeight);
inline constexpr float spillwayWidth = 20;

// Its deck rides on two steel arches, which spring from the canyon's walls at the depth `drop`.
Prop deckArchBridge(const BridgeSize& size, Color paint);

// The wheel turns about its own z axis, at the hub.
Prop windpumpTower();
Shape windpumpWheel();
inline constexpr Vec3 windpumpHub{0, 15, 1.2f};

Prop stockTank();

// An oil well's pump. Its beam nods about its own x axis, at the pivot, and is worked by a crank
// that turns about its own x axis, at its shaft. Two rods hang from the crank's pin, which starts
// out along +z, up to the beam's rear end.
Prop pumpjack();
Shape pumpjackBeam(Color paint);
Shape pumpjackCrank(float pinRadius, Color weights);
Shape pumpjackRods(float length);
inline constexpr Vec3 pumpjackPivot{0, 6.6f, 0};
inline constexpr Vec3 pumpjackShaft{0, 2.2f, -4.6f};
inline constexpr Vec3 pumpjackBeamEnd{0, 5.6f, -4.6f};  // where the rods hold it, at rest

// The tower over a mine's shaft, with its winding house. The wheel turns as a windpump's does.
Prop headframe();
Shape headframeWheel();
inline constexpr Vec3 headframeHub{0, 27, 0};

// A row along x, tilted toward -z.
Prop solarRow(float length);

// The arm of a sprinkler that goes round a field, out along +z.
Prop irrigationBoom(float length);

}  // namespace content
