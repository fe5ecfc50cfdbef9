// Coachwork made ready for drawing. From afar a vehicle is one draw call and its shadow another;
// close up it also has lamps that shine, its details and wheels of their own.
#pragma once

#include "content/vehicles/models/coachwork.h"
#include "engine/render/mesh_view.h"

namespace content {

Model bodyModel(const Coachwork& vehicle);
Model wheelModel(const Coachwork& vehicle, bool onTheRight);

// For one that does not drive: parked, burning or hanging from the magnet. Its wheels are fixed,
// and it has no shadow.
Model parkedModel(const Coachwork& vehicle);

// The materials of every vehicle, without a triangle: a view of it, faded, shows nothing, but has
// the programs for vehicles fading in made ready.
Model vehicleMaterials();

}  // namespace content
