// A quick answer, where one can be given, to whether two boxes overlap as Bullet's general test
// would find. That test rounds a box's edges by its margin, so the box with its margin overlaps
// whatever the rounded box does, and the box within its margin only what the rounded box does.
#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

enum class BoxOverlap { apart, overlapping, unsure };

BoxOverlap overlapOfBoxes(const btBoxShape& first, const btTransform& firstPose,
                          const btBoxShape& second, const btTransform& secondPose);

}  // namespace engine
