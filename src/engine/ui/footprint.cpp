#include "engine/ui/footprint.h"

#include <limits>

namespace engine {
namespace {

// Smooth sampling blends a pixel into the screen up to a pixel beyond its middle, and the box keeps
// half a pixel more than that, for rounding.
constexpr float reach = 1.5f;

// How near the visible pixels come to each side.
struct Nearest {
    int left, top, right, bottom;

    static Nearest of(const Image& image) {
        constexpr int none = std::numeric_limits<int>::max();
        Nearest nearest{none, none, none, none};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y).a > 0)
                    nearest.include(x, y, image.width() - 1 - x, image.height() - 1 - y);
            }
        }
        return nearest;
    }

    void include(int x, int y, int fromRight, int fromBottom) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::min(right, fromRight);
        bottom = std::min(bottom, fromBottom);
    }

    bool found() const { return left != std::numeric_limits<int>::max(); }
};

}  // namespace

Rect footprintOf(const Image& image) {
    const Nearest nearest = Nearest::of(image);
    if (!nearest.found()) return {};
    const Vec2 size = image.size();
    const auto inward = [](int pixels) {
        return std::max(0.0f, static_cast<float>(pixels) - reach);
    };
    const Vec2 low(inward(nearest.left), inward(nearest.top));
    const Vec2 high = size - Vec2(inward(nearest.right), inward(nearest.bottom));
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.scaled(1.0f / size);
}

}  // namespace engine
