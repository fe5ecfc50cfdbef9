// The places where our other games are advertised. With no advert, a place shows nothing at all.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

// Whoever shows it gives it its rectangle on the screen.
Object& createAdvertPlace(std::string name);

}  // namespace content
