// The pieces that fly off a crashing helicopter.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// Makes a loose body that looks like the part, in its place, and flings it up and away.
Object& throwCopyOf(const Object& part);

}  // namespace game
