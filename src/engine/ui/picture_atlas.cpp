/*
 * Packs small images into shared pages, shelf by shelf from the top. An image goes to the first
 * page with room, and a new page is opened only when none has any. Space is not given back, so
 * whoever places an image should keep the result.
 */
#include "engine/ui/picture_atlas.h"

namespace engine {
namespace {

constexpr int pageSide = 512;
constexpr int mostPages = 6;
constexpr int largestShared = 160;  // pixels on the longer side
constexpr int padding = 2;          // of repeated edge pixels, wider than a filter reaches

}  // namespace

std::optional<PlacedPicture> PictureAtlas::place(const Image& image) {
    if (std::max(image.width(), image.height()) > largestShared) return std::nullopt;
    const glm::ivec2 size(image.width() + 2 * padding, image.height() + 2 * padding);
    for (Page& page : pages_)
        if (fitsOn(page, size)) return put(page, image, size);
    if (std::ssize(pages_) == mostPages) return std::nullopt;
    // A new page needs no check: the largest padded image is 164 pixels a side, well under 512.
    Page& page = pages_.emplace_back(
        Page{.texture = share(Image(pageSide, pageSide), {.repeats = false, .mipmaps = false})});
    return put(page, image, size);
}

// On the open shelf, or on a new one below it.
bool PictureAtlas::fitsOn(const Page& page, glm::ivec2 size) const {
    const bool onShelf = page.shelfEnd + size.x <= pageSide && size.y <= page.shelfHeight;
    const bool belowShelf = page.shelfTop + page.shelfHeight + size.y <= pageSide;
    return onShelf || belowShelf;
}

PlacedPicture PictureAtlas::put(Page& page, const Image& image, glm::ivec2 size) {
    // Must agree with fitsOn(). On a fresh page the shelf height is 0, so the first image opens
    // the first shelf and sets its height.
    if (page.shelfEnd + size.x > pageSide || size.y > page.shelfHeight) {
        page.shelfTop += page.shelfHeight;
        page.shelfHeight = size.y;
        page.shelfEnd = 0;
    }
    const glm::ivec2 corner(page.shelfEnd, page.shelfTop);
    page.shelfEnd += size.x;

    Image& pixels = page.texture->edit();
    // Runs over the padding too, so it reads from 2 pixels before the image to 2 past it and
    // relies on pixel() repeating the edge there.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.pixel(corner.x + x, corner.y + y) = image.pixel(x - padding, y - padding);
    const Vec2 inner = Vec2(corner + padding) / float{pageSide};
    return {page.texture,
            {inner.x, inner.y, image.width() / float{pageSide}, image.height() / float{pageSide}}};
}

PictureAtlas& pictureAtlas() {
    static PictureAtlas atlas;
    return atlas;
}

}  // namespace engine
