// A box that leaps through a step, as a thrown car does, is swept along its way lest it pass
// through the ground. On the ground alone, a leap that ends shallow needs no sweep: Bullet's sweep
// across a height field is dear, and most such leaps slide along it.
#pragma once

#include "engine/physics/simulation/volume.h"

namespace engine {

// Whether a box that leapt in this step ends so little into the ground, with no point of the ground
// passing through it, that the contacts of the next step lift it out, as after a shorter move.
bool leapEndsShallowIn(const Volume& box, const Volume& ground);

}  // namespace engine
