// The look of roads. Their tarmac is a dark glaze over a pale bed in the ground's colour map, so
// that edges and markings are crisp while the shadows painted on the ground still show.
#pragma once

#include "content/maps/scenery/scenery.h"
#include "engine/render/material.h"

namespace content {

// Adds the roads' beds and their lamps.
void furnishRoads(Scenery& scenery);

// All roads and junctions, and the scenery's markings.
Mesh roadSurface(const Scenery& scenery);
Material roadMaterial();

}  // namespace content
