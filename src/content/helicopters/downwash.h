// What the player's helicopter casts on the surface below it: shadow, dust and spray.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

struct Airframe;

// Adds an Ombre and the objects that it works.
void addDownwash(Object& helicopter, const Airframe& frame);

}  // namespace content
