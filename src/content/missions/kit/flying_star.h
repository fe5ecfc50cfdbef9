#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// A golden star named "Star" that turns in the air, with a trigger for the helicopter. What taking
// it means is for a component that the caller adds.
Object& addFlyingStar(Object& parent, Vec3 position);

}  // namespace content
