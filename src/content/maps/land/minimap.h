#pragma once

#include "content/maps/scenery/scenery.h"
#include "engine/render/image.h"

namespace content {

// A map as a chart: its colours without shadows, with relief, woods, roads and roofs drawn in.
Image drawMinimap(const Image& groundColors, const Scenery& scenery);

}  // namespace content
