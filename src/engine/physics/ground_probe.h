// What holds up a wheel, for a vehicle that measures its own suspension.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace engine {

class Body;

// The nearest solid along the ray that `layer` meets and that is none of the vehicle's own, as a
// wheel of the vehicle on that layer would find it. The ray's own layers are not looked at.
std::optional<Hit> groundUnder(Ray ray, const Body& vehicle, int layer);

}  // namespace engine
