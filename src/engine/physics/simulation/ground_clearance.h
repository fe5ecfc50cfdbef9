// Bullet meets a body with every triangle of a height field under its bounds, which on a slope
// are many even for a car that stands on its wheels well above them. This tells, from the heights
// alone, when no contact can come of it, and when no sweep could meet the ground.
#pragma once

#include "engine/physics/simulation/volume.h"

namespace engine {

// Whether every part of the body keeps clear of the ground by more than Bullet would keep a contact
// at: a box by the plane of its lowest face, any other shape by the bottom of its bounds.
bool standsClearOf(const btCollisionObject& body, const Volume& ground);

// Whether all that lies within `way`, such as a body's leap through a step, stays so clear of the
// ground that a sweep along it could meet nothing.
bool passesClearOf(const btDbvtVolume& way, const Volume& ground);

}  // namespace engine
