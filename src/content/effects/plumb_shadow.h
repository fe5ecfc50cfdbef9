#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// A soft spot of that width on whatever lies straight below the object.
void addPlumbShadow(Object& caster, float width);

}  // namespace content
