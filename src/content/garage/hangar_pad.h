// The glowing pad in front of a map's hangar. Landing on it leads to the garage.
#pragma once

#include "content/maps/place.h"
#include "engine/scene/object.h"

namespace content {

// `missions` is the object of the mission manager.
void addHangarPad(Object& missions, const Place& place);

}  // namespace content
