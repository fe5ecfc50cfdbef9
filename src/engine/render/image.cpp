/*
 * Fills, edits and shrinks pixel grids in memory. Pixels are reached through indexOf(), which
 * clamps coordinates to the picture, so neighbours can be read past the rim, while writes from
 * outside have to be cut off first. Shrinking returns a new picture; the other edits work in
 * place.
 */
#include "engine/render/image.h"

namespace engine {
namespace {

Pixel meanOfSquare(const Image& image, glm::ivec2 corner, int side) {
    glm::vec4 sum(0);
    int count = 0;
    for (int y = corner.y; y < std::min(corner.y + side, image.height()); ++y) {
        for (int x = corner.x; x < std::min(corner.x + side, image.width()); ++x) {
            const Pixel pixel = image.pixel(x, y);
            sum += glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
            ++count;
        }
    }
    const glm::u8vec4 mean(glm::round(sum / static_cast<float>(count)));
    return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), Pixel::of(fill)) {}

void Image::set(int x, int y, Color color) {
    // Without the test, a point outside would be clamped and recolour the edge.
    if (contains(x, y)) pixel(x, y) = Pixel::of(color);
}

void Image::paste(const Image& other, int left, int top) {
    // With left at -3, a picture 10 wide pasted on one 20 wide gives first 0 and count 7, read
    // from its column 3. A count of 0 or less means no overlap.
    const int first = std::max(left, 0), count = std::min(left + other.width(), width_) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + other.height(), height_); ++y)
        std::copy_n(other.data() + other.indexOf(first - left, y - top), count, &pixel(first, y));
}

// A flood from the rim of all that is visible, so each invisible pixel takes the nearest colour.
void Image::bleedColors() {
    std::vector<char> coloured(pixels_.size());
    std::ranges::transform(pixels_, coloured.begin(), [](Pixel one) { return one.a > 0; });
    std::vector<glm::ivec2> flood;
    const auto reach = [&](int x, int y) {
        coloured[indexOf(x, y)] = true;
        flood.emplace_back(x, y);
    };
    for (int y = 0; y < height_; ++y) {
        const Pixel *above = &pixel(0, y - 1), *row = &pixel(0, y), *below = &pixel(0, y + 1);
        for (int x = 0; x < width_; ++x) {
            const Pixel left = row[std::max(x - 1, 0)], right = row[std::min(x + 1, width_ - 1)];
            // On the picture's rim a missing neighbour is the pixel itself, so the rim alone
            // starts no flood.
            if (row[x].a && !(above[x].a && below[x].a && left.a && right.a)) reach(x, y);
        }
    }

    // The list grows while it is read, hence the index and the copy of each entry. Reading in
    // order of arrival is what makes the nearest colour win.
    for (std::size_t next = 0; next < flood.size(); ++next) {
        const glm::ivec2 from = flood[next];
        const Pixel source = pixel(from.x, from.y);
        for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 to = from + step;
            // A step off the picture clamps back to `from`, which is coloured already.
            if (coloured[indexOf(to.x, to.y)]) continue;
            pixel(to.x, to.y) = {source.r, source.g, source.b, 0};
            reach(to.x, to.y);
        }
    }
}

Image Image::shrunk(int factor) const {
    // Rounded up, so that 10 pixels by a factor of 4 give 13 / 4 = 3, the last from 2 columns.
    // Each square thus holds a pixel, and the mean never divides by 0.
    Image small((width_ + factor - 1) / factor, (height_ + factor - 1) / factor);
    for (int y = 0; y < small.height_; ++y)
        for (int x = 0; x < small.width_; ++x)
            small.pixel(x, y) = meanOfSquare(*this, glm::ivec2(x, y) * factor, factor);
    return small;
}

}  // namespace engine
