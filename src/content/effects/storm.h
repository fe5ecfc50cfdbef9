// Bad weather for a mission to bring along. The mission's script puts the rain sky up.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// Grey light, and rain around the helicopter.
void addRain(Object& parent);

void addLightning(Object& parent);

}  // namespace content
