/*
 * Rasterises an SVG at a given width, in one piece when small and otherwise in horizontal strips
 * on their own threads. A strip is the same drawing with a root tag that shows only its rows, and
 * is pasted into one shared image.
 */
#include "engine/ui/svg_strips.h"

#include <future>
#include <sstream>

#include <fmt/core.h>

#include "engine/math/rect.h"
#include "engine/storage/xml.h"

namespace engine {
namespace {

constexpr int pixelsPerStrip = 30'000;
constexpr int mostStrips = 12;

// The part of its own space that a drawing shows.
Rect viewBoxOf(std::string_view svg, Vec2 size) {
    // Without a viewBox, the drawing's units are those of its size.
    Rect box{0, 0, size.x, size.y};
    const XmlNode root = parseXml(svg).children.front();
    for (const auto& [name, value] : root.attributes) {
        if (name == "viewBox")
            std::istringstream(value) >> box.x >> box.y >> box.width >> box.height;
    }
    return box;
}

// Attributes at the end of the root's tag win over those before them.
std::string stripOf(std::string_view svg, Rect box, int width, int top, int height) {
    const auto units = [&](int pixels) {
        // One ratio serves both directions: a box 200 wide drawn 400 pixels wide has half a unit
        // to a pixel, so row 100 starts at 50.
        return box.width * static_cast<float>(pixels) / static_cast<float>(width);
    };
    return std::string(svg).insert(
        svg.find('>', svg.find("<svg")),
        fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}")", width, height,
                    box.x, box.y + units(top), box.width, units(height)));
}

}  // namespace

std::optional<Image> rasteriseInStrips(std::string_view svg, Vec2 size, int width) {
    const float scale = static_cast<float>(width) / size.x;
    const int height = roundToInt(size.y * scale);
    // A drawing of 200 by 100 at width 500 is 250 high, and 125,000 pixels make 4 strips.
    const int count = std::min(width * height / pixelsPerStrip, mostStrips);
    if (count < 2) return Image::fromSvg(svg, width);

    const Rect box = viewBoxOf(svg, size);
    Image whole(width, height);
    // Strips write to separate rows, so they need no lock.
    const auto fill = [&](int top, int bottom) {
        const auto strip = Image::fromSvg(stripOf(svg, box, width, top, bottom - top));
        if (strip) whole.paste(*strip, 0, top);
        return strip.has_value();
    };
    std::vector<std::future<bool>> strips;
    for (int strip = 0; strip < count; ++strip)
        strips.push_back(std::async(std::launch::async, fill, height * strip / count,
                                    height * (strip + 1) / count));
    // Waits for every strip, even after one has failed.
    if (std::ranges::count(strips, false, &std::future<bool>::get) > 0) return std::nullopt;
    return whole;
}

}  // namespace engine
