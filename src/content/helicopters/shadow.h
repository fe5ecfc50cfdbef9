// A helicopter's soft shadow on level ground, as a picture of its outline from above.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

struct Airframe;

// The object stands for the point on the ground under the pivot.
void addBodyShadow(Object& object, const Airframe& frame);

// It is centred on the object, to be turned with it.
void addRotorShadow(Object& object, const Airframe& frame);

}  // namespace content
