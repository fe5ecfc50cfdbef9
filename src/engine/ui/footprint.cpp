#include "engine/ui/footprint.h"

#include <limits>

namespace engine {
namespace {

// Smooth sampling blends a pixel into the screen up to a pixel beyond its middle, and the polygon
// keeps half a pixel more than that, for rounding.
constexpr float reach = 1.5f;

// How near the visible pixels come to each side and each corner. A corner's nearness is counted
// along both of its sides together, which is what a diagonal cut measures.
struct Nearest {
    int left, top, right, bottom;
    int topLeft, topRight, bottomLeft, bottomRight;

    static Nearest of(const Image& image) {
        constexpr int none = std::numeric_limits<int>::max();
        Nearest nearest{none, none, none, none, none, none, none, none};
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
        topLeft = std::min(topLeft, x + y);
        topRight = std::min(topRight, fromRight + y);
        bottomLeft = std::min(bottomLeft, x + fromBottom);
        bottomRight = std::min(bottomRight, fromRight + fromBottom);
    }

    bool found() const { return left != std::numeric_limits<int>::max(); }
};

}  // namespace

ConvexPolygon footprintOf(const Image& image) {
    const Nearest nearest = Nearest::of(image);
    if (!nearest.found()) return {};
    const Vec2 size = image.size();
    const auto inward = [](int pixels) {
        return std::max(0.0f, static_cast<float>(pixels) - reach);
    };
    const Vec2 low(inward(nearest.left), inward(nearest.top));
    const Vec2 high = size - Vec2(inward(nearest.right), inward(nearest.bottom));
    // A pixel reaches one pixel further toward a corner along each of its sides.
    const auto diagonal = [](int pixels) { return static_cast<float>(pixels) - 2 * reach; };
    const ConvexPolygon inPixels =
        ConvexPolygon({low.x, low.y, high.x - low.x, high.y - low.y})
            .cut({1, 1}, diagonal(nearest.topLeft))
            .cut({-1, 1}, diagonal(nearest.topRight) - size.x)
            .cut({1, -1}, diagonal(nearest.bottomLeft) - size.y)
            .cut({-1, -1}, diagonal(nearest.bottomRight) - size.x - size.y);
    return inPixels.mapped([&](Vec2 corner) { return corner / size; });
}

}  // namespace engine
