// Turns a drawing into pixels. A large one is cut into strips that are done side by side, since a
// whole backdrop on one core would hold up the frame that first shows it.
#pragma once

#include "engine/render/image.h"

namespace engine {

// `size` is the drawing's own.
std::optional<Image> rasteriseInStrips(std::string_view svg, Vec2 size, int width);

}  // namespace engine
