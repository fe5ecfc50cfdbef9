/*
 * Turns SVG drawings into textures when they are first asked for and remembers the results by
 * pixel width. Pictures loaded by name live in one map behind a mutex, and copies of a picture
 * share one drawing, so pixels made for one copy serve the others. A request goes from the handle
 * to its drawing, which picks a width, looks in its cache and rasterises only on a miss. Handles
 * made from a plain texture skip all this and hand that texture out.
 */
#include "engine/ui/picture.h"

#include <charconv>
#include <map>
#include <mutex>

#include "engine/fault.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/xml.h"
#include "engine/ui/footprint.h"
#include "engine/ui/picture_atlas.h"
#include "engine/ui/svg_strips.h"

namespace engine {
namespace {

// Limits in pixels: the first for a drawing's shorter side, the second for its longer one.
constexpr float smallestSide = 4;
constexpr float largestSide = 2560;

// Shrunk by more than this, a texture without mipmaps begins to sparkle.
constexpr float mostShrinking = 1.5f;

// In pixels of area, so 300 by 300 itself does not yet count as large.
constexpr int largeArea = 300 * 300;

struct Loaded {
    std::mutex mutex;
    std::map<std::string, Picture> pictures;
};

Loaded& loaded() {
    static Loaded all;
    return all;
}

// Reads the leading number, so "24px" gives 24. A missing or unreadable attribute leaves zero,
// which fails the check.
float numberIn(const XmlNode& element, std::string_view attributeName) {
    float number = 0;
    for (const auto& [name, value] : element.attributes) {
        if (name == attributeName)
            std::from_chars(value.data(), value.data() + value.size(), number);
    }
    require(number > 0, "a drawing lacks its size", attributeName);
    return number;
}

Vec2 sizeOfSvg(std::string_view svg) {
    const XmlNode root = parseXml(svg).children.front();
    return {numberIn(root, "width"), numberIn(root, "height")};
}

}  // namespace

// Keeps the SVG text for good, since another width may be wanted at any time.
class Picture::Drawing {
public:
    explicit Drawing(std::string svg) : svg_(std::move(svg)), size_(sizeOfSvg(svg_)) {}

    Vec2 size() const { return size_; }

    const SharedTexture& texture(float scale) {
        const int width = chooseWidth(byWidth_, scale);
        if (const auto made = byWidth_.find(width); made != byWidth_.end()) return made->second;
        return byWidth_[width] = shareDrawn(rasterised(width));
    }

    const PlacedPicture& placed(float scale) {
        const int width = chooseWidth(placedByWidth_, scale);
        if (const auto made = placedByWidth_.find(width); made != placedByWidth_.end())
            return made->second;
        Image image = rasterised(width);
        // Taken before the image may be moved away below, and set on both paths because the atlas
        // does not fill it in.
        const Rect footprint = footprintOf(image);
        std::optional<PlacedPicture> placed = pictureAtlas().place(image);
        if (!placed) placed = PlacedPicture{shareDrawn(std::move(image))};
        placed->footprint = footprint;
        return placedByWidth_[width] = std::move(*placed);
    }

    void dropLargeTextures() {
        std::erase_if(byWidth_, [](const auto& entry) {
            return entry.second->width() * entry.second->height() > largeArea;
        });
        // Measures the picture's own part of its texture. By the texture alone, a small icon on a
        // shared 512 by 512 page would count as large; its part is at most 160 by 160, so places
        // in the atlas are never dropped here.
        std::erase_if(placedByWidth_, [](const auto& entry) {
            const Vec2 pixels = entry.second.uv.size() * entry.second.texture->size();
            return pixels.x * pixels.y > largeArea;
        });
    }

private:
    int widthAt(float scale) const {
        // The upper limit is applied last and so wins for a very long drawing. One of 100 by 50 at
        // scale 0.01 is raised to 4 / 50 = 0.08 and becomes 8 pixels wide.
        const float limited = std::min(std::max(scale, smallestSide / std::min(size_.x, size_.y)),
                                       largestSide / std::max(size_.x, size_.y));
        return std::max(1, roundToInt(size_.x * limited));
    }

    // One already made that is near enough, or the width to make.
    template <class Made>
    int chooseWidth(const std::map<int, Made>& made, float scale) const {
        const int width = widthAt(scale);
        // The nearest width that is not narrower, so nothing is enlarged from too few pixels. With
        // 100 made, a wish for 80 takes it, as 100 <= 120; a wish for 60 does not, as 100 > 90,
        // and makes about 73.
        const auto near = made.lower_bound(width);
        if (near != made.end() && near->first <= width * mostShrinking) return near->first;
        // A picture that is shown at several sizes may be growing, so it is given room to grow.
        return made.empty() ? width : widthAt(scale * std::sqrt(mostShrinking));
    }

    // A drawing's pixels never change, and are only drawn with, so the renderer may keep a large
    // one's alone: it is let go with its scene.
    static SharedTexture shareDrawn(Image image) {
        // Must be read before the image is moved into the texture.
        const bool large = image.width() * image.height() > largeArea;
        SharedTexture texture = share(std::move(image), sampling);
        if (large) texture->leaveToRenderer();
        return texture;
    }

    Image rasterised(int width) const {
        std::optional<Image> image = rasteriseInStrips(svg_, size_, width);
        require(image.has_value(), "a drawing cannot be read");
        return std::move(*image);
    }

    static constexpr Sampling sampling{.repeats = false, .mipmaps = false};

    std::string svg_;
    Vec2 size_;
    std::map<int, SharedTexture> byWidth_;
    std::map<int, PlacedPicture> placedByWidth_;
};

Picture Picture::load(std::string_view name) {
    const std::scoped_lock lock(loaded().mutex);
    // A new name gets an empty picture here, which the next line fills. The lock is held while the
    // file is read, so two threads cannot both read it.
    Picture& picture = loaded().pictures[std::string(name)];
    if (!picture) picture = fromSvg(readAsset(std::string(name) + ".svg"));
    return picture;
}

// Reaches only pictures loaded by name; those from fromSvg() are not in the map.
void Picture::dropLargeTextures() {
    const std::scoped_lock lock(loaded().mutex);
    for (const auto& [name, picture] : loaded().pictures)
        if (picture) picture.drawing_->dropLargeTextures();
}

Picture Picture::fromSvg(std::string svg) {
    Picture picture;
    picture.drawing_ = std::make_shared<Drawing>(std::move(svg));
    return picture;
}

Picture Picture::solid() {
    static const SharedTexture white =
        share(Image(1, 1, colors::white), {.repeats = false, .mipmaps = false});
    return white;
}

// The copy shares the drawing and its pixels. Equality ignores the border, so it still equals the
// original.
Picture Picture::sliced(Margins border) const {
    Picture picture = *this;
    picture.border_ = border;
    return picture;
}

// In the drawing's own units, or in pixels for a texture. An empty picture measures zero.
Vec2 Picture::size() const {
    if (drawing_) return drawing_->size();
    return texture_ ? texture_->size() : Vec2(0);
}

SharedTexture Picture::texture(float scale) const {
    return drawing_ ? drawing_->texture(scale) : texture_;
}

PlacedPicture Picture::placed(float scale) const {
    return drawing_ ? drawing_->placed(scale) : PlacedPicture{texture_};
}

}  // namespace engine
