// What stands and floats in a harbour. Vessels have their waterline at height 0 and their bow to
// +z.
#pragma once

#include "content/models/buildings/facades.h"
#include "engine/math/random.h"

namespace content {

// Its doors are in its long sides, which run along x.
Prop warehouse(Vec3 size, Color paint);

// Shipping containers, lengthwise along z: that many abreast, each pile up to that many high.
Prop containerStack(int abreast, int highest, Random& random);

// Straddles the origin, with its boom out over +z.
Prop gantryCrane(Color paint);

// 170 m by 28 m. Its deck is clear from 62 m astern of the origin to 2 m ahead of it.
Prop containerShip(float deckHeight, Random& random);

Shape sailingBoat(Color paint);
Shape fishingBoat(Color paint);
Shape buoy(Color paint);

// Runs that far out along +z, with its planks at height 0.
Prop jetty(float length);

Prop lighthouseTower();
inline constexpr float lighthouseLampHeight = 33;

Prop parasol(Color paint);

}  // namespace content
