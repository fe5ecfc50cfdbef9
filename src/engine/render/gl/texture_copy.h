// A texture in the graphics card's memory, which can also be drawn into.
#pragma once

#include "engine/render/gl/canvas.h"
#include "engine/render/texture.h"

namespace engine::gl {

// How much care the device can afford for textures that are shown shrunk.
struct Filtering {
    bool betweenMipmaps = false;
    std::optional<float> anisotropy;  // none on a device that lacks it

    bool operator==(const Filtering&) const = default;
};

class TextureCopy {
public:
    explicit TextureCopy(Texture& original) : original_(original) {}

    // Binds it to the active unit, up to date.
    void bind(Filtering filtering);

    // For another context, which shares it, to bind it as it was last bound here.
    GLuint name() const { return texture_; }
    // For drawing into the texture.
    const Canvas& canvas();

    // Then it must be kept for as long as the original lives, or be given back.
    bool holdsThePixels() const { return holdsThePixels_; }
    void giveBackPixels();

private:
    void refresh();

    Texture& original_;
    TextureHandle texture_;
    std::optional<Canvas> canvas_;
    std::optional<int> revision_;
    bool mipmapsStale_ = true;
    std::optional<Filtering> filtering_;
    bool holdsThePixels_ = false;
};

}  // namespace engine::gl
