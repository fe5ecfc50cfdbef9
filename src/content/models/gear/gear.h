// What hangs below the helicopter, and what it carries.
#pragma once

#include "content/models/kit/shape.h"

namespace content::gear {

// One metre of chain, about the origin.
Shape chainLinks();

// Both hang from the origin, and reach that far down.
Shape magnet();
inline constexpr float magnetRadius = 0.95f, magnetHeight = 0.85f;
Shape bucket();
inline constexpr float bucketRadius = 0.85f, bucketHeight = 2.1f;

// One rung with the ropes above it. The rung is at the origin.
Shape ladderSegment(float height);

// These stand on the origin, lengthwise along z.
Shape container(Color paint);
inline constexpr Vec3 containerSize{2.8f, 2.6f, 6};
Shape oxygenBottles();

}  // namespace content::gear
