// What start pads and end pads have in common.
#pragma once

#include "content/prelude.h"
#include "engine/render/mesh_view.h"

namespace content {

// Gives the object the pad's looks, a deck to stand on, a trigger for the helicopter and a guide
// for landing on it.
void makeLandingPad(Object& pad, const Model& model);

// A shaft of light that shows the pad from afar, and fades away as the camera comes near.
Object& addLightColumn(Object& pad, Color color);

}  // namespace content
