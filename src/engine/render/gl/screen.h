// A picture of the screen's size that the cameras or the interface draw into, before it is shown.
#pragma once

#include "engine/render/gl/canvas.h"

namespace engine::gl {

struct Screen {
    explicit Screen(glm::ivec2 size);

    TextureHandle colors;
    Canvas canvas;
};

}  // namespace engine::gl
