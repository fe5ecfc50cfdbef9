// The inside of the hangar: a lit stage at the origin, with a workshop all round it.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// A camera that circles the stage at this distance has nothing in its way.
inline constexpr float hangarViewingDistance = 14.5f;

// Makes the room, its light and "Main Camera", which it returns.
Object& buildHangar();

}  // namespace content
