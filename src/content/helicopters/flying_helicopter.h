// The player's helicopter: a model with everything that flies it.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// It wears the current paint.
void buildFlyingHelicopter(Object& root, int number);

}  // namespace content
