// One camera's turn at the screen or at a texture, and the count of what such turns have drawn.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/atmosphere.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

struct Pass {
    View view;
    Lighting lighting;
    float time = 0;                   // moves water and clouds
    SharedTexture target;             // none: the screen
    Rect area;                        // in pixels from the top left
    std::optional<Color> clearColor;  // depth is always cleared
};

struct DrawCounts {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace engine
