// Small pictures of the interface share a few large textures, so that a screen of icons, buttons
// and panels is drawn in a few draw calls rather than one for each picture. Each lies in its page
// with its edge pixels repeated around it, so that it looks as it would in a texture of its own.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A texture, and where in it a picture lies, in fractions of its size.
struct PlacedPicture {
    SharedTexture texture;
    Rect uv{0, 0, 1, 1};
    Rect footprint{0, 0, 1, 1};  // as footprintOf() has it; all of it when not known
};

class PictureAtlas {
public:
    // Nothing for an image too large to share, or once the pages are full.
    std::optional<PlacedPicture> place(const Image& image);

private:
    struct Page {
        SharedTexture texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int shelfEnd = 0;  // where the next picture on the shelf begins
    };

    bool fitsOn(const Page& page, glm::ivec2 size) const;
    PlacedPicture put(Page& page, const Image& image, glm::ivec2 size);

    std::vector<Page> pages_;
};

PictureAtlas& pictureAtlas();

}  // namespace engine
