// What the interface shows: a texture, or an SVG drawing that is turned into pixels only when it is
// rendered, near the size it is shown at. A Picture is a cheap handle; an empty one shows nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/align.h"
#include "engine/ui/picture_atlas.h"

namespace engine {

class Picture {
public:
    Picture() = default;
    Picture(SharedTexture texture) : texture_(std::move(texture)) {}

    // The drawing in assets/<name>.svg, which must exist. It is read once.
    static Picture load(std::string_view name);
    // The root element must give its width and height.
    static Picture fromSvg(std::string svg);
    // Plain white, to be tinted.
    static Picture solid();

    // Frees the backdrops and panels of a scene that has gone. They are made again when next shown.
    static void dropLargeTextures();

    // The same picture with a border, in its own units, that keeps its size when the rest
    // stretches.
    Picture sliced(Margins border) const;
    const Margins& border() const { return border_; }

    Vec2 size() const;

    // Its pixels, for showing it at `scale` pixels to each of its own units.
    SharedTexture texture(float scale = 1) const;
    // The same, where the interface draws it: a small drawing shares a texture with others.
    PlacedPicture placed(float scale = 1) const;

    explicit operator bool() const { return texture_ || drawing_; }
    bool operator==(const Picture& other) const {
        return texture_ == other.texture_ && drawing_ == other.drawing_;
    }

private:
    class Drawing;

    SharedTexture texture_;
    std::shared_ptr<Drawing> drawing_;
    Margins border_;
};

}  // namespace engine
