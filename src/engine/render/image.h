// A picture in memory: rows of 8-bit RGBA pixels, the top row first, with straight alpha. Nothing
// here needs a screen, and all of it may be used on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel of(Color color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = colors::clear);

    // `colorAt` is asked for the middle of each pixel, as fractions of the width and the height.
    static Image painted(int width, int height, auto colorAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.set(x, y, colorAt((Vec2(x, y) + 0.5f) / image.size()));
        return image;
    }

    // The contents of a PNG or JPEG file; nothing when they are neither, or are damaged.
    static std::optional<Image> decode(std::string_view bytes);

    // The drawing keeps its shape and fits inside the size. A side given as 0 follows from the
    // other; with both 0 the drawing has its own size.
    static std::optional<Image> fromSvg(std::string_view svg, int width = 0, int height = 0);

    [[nodiscard]] bool writePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return Vec2(width_, height_); }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Beyond the edge, the edge's pixel.
    Pixel& pixel(int x, int y) { return pixels_[indexOf(x, y)]; }
    Pixel pixel(int x, int y) const { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixel(x, y).color(); }

    // Both ignore what falls outside.
    void set(int x, int y, Color color);
    void paste(const Image& other, int left, int top);

    // Spreads the colours of the visible pixels into the invisible ones, which leaves the picture
    // as it looks but keeps dark fringes away when it is scaled.
    void bleedColors();

    // Each pixel the average of a square of `factor` by `factor`; a partial square at the edge
    // counts only what it holds.
    Image shrunk(int factor) const;

    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    bool operator==(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(std::clamp(y, 0, height_ - 1) * width_ +
                                        std::clamp(x, 0, width_ - 1));
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
