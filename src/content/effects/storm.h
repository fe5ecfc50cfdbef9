// Bad weather for a mission to bring along. The mission's script puts the rain sky up.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// Grey light, and rain around the helicopter and where the opening fly-by looks.
void addRain(Object& parent, Vec3 openingScene);

void addLightning(Object& parent);

}  // namespace content
