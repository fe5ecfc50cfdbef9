// A texture in the graphics card's memory, which can also be drawn into.
#pragma once

#include "engine/render/gl/canvas.h"
#include "engine/render/texture.h"

namespace engine::gl {

class TextureCopy {
public:
    explicit TextureCopy(const Texture& original) : original_(original) {}

    // Binds it to the active unit, up to date. An anisotropy of 1 is ordinary filtering.
    void bind(float anisotropy);

    // For drawing into the texture.
    const Canvas& canvas();

private:
    void upload();

    const Texture& original_;
    TextureHandle texture_;
    std::optional<Canvas> canvas_;
    std::optional<int> revision_;
    bool mipmapsStale_ = true;
    float anisotropy_ = 1;
};

}  // namespace engine::gl
