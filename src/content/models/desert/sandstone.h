// Rock that wind and water have carved. A height field is too coarse for cliffs and cannot
// overhang, so these are models. They are bare shapes until they are `stratified` where they stand.
#pragma once

#include "content/models/buildings/prop.h"
#include "engine/math/random.h"

namespace content {

// The colour of level rock.
inline constexpr Color slickrock = Color::hex(0xe09c62);

// The beds go by height in the world, so they run on from one rock to the next.
Prop stratified(const Mesh& rock);

// Cliffs round an oval, under a level cap. Their lowest third is a skirt, for scree to bury.
Shape mesa(Vec2 radii, float height, float facetWidth, Random& random);

// The share of those radii within which the cap is sure to be.
inline constexpr float mesaCapShare = 0.55f;

// Spans the x axis. The sizes are of its opening.
Shape stoneArch(float width, float height, float thickness, Random& random);

// A pinched column under a capstone.
Shape hoodoo(float height, Random& random);

}  // namespace content
