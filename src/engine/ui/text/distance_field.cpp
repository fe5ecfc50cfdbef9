/*
 * Turns a shape's coverage into distances from its edge, stored as bytes. The edge map does its
 * work on construction: it places points on the edge to a fraction of a pixel, then spreads them
 * by a sweep down and a sweep up. The field is then read off pixel by pixel.
 */
#include "engine/ui/text/distance_field.h"

#include "engine/math/vector.h"

namespace engine {
namespace {

// For each pixel, the nearest known point on the shape's edge. Pixels on the edge find theirs from
// their coverage; two sweeps then hand the points on from neighbour to neighbour.
class EdgeMap {
public:
    EdgeMap(const ByteGrid& coverage, int margin)
        : coverage_(coverage),
          margin_(margin),
          width_(coverage.width + 2 * margin),
          height_(coverage.height + 2 * margin),
          nearest_(width_ * height_, Vec2(farAway)) {
        for (int y = margin - 1; y <= height_ - margin; ++y) {
            for (int x = margin - 1; x <= width_ - margin; ++x) findEdgeIn(x, y);
        }
        sweep(1);
        sweep(-1);
    }

    // In pixels, positive inside the shape.
    float signedDistance(int x, int y) const {
        return distance(nearest_[y * width_ + x], Vec2(x, y)) * sign(covered(x, y) - 0.5f);
    }

private:
    // Beyond any real distance in a glyph. A blank shape has no edge, so its pixels keep this and
    // come out as fully outside.
    static constexpr float farAway = 1e4f;

    float covered(int x, int y) const {
        x -= margin_;
        y -= margin_;
        const bool inGrid = x >= 0 && y >= 0 && x < coverage_.width && y < coverage_.height;
        // Nothing is covered beyond the grid, so a shape that touches its border has an edge
        // there.
        return inGrid ? coverage_.at(x, y) / 255.0f : 0;
    }

    // Points toward rising coverage, weighing the middle row or column double to steady the
    // direction.
    Vec2 inwardAt(int x, int y) const {
        Vec2 slope(0);
        for (int side = -1; side <= 1; ++side) {
            const float weight = side == 0 ? 2 : 1;
            slope.x += weight * (covered(x + 1, y + side) - covered(x - 1, y + side));
            slope.y += weight * (covered(x + side, y + 1) - covered(x + side, y - 1));
        }
        return unit(slope);
    }

    void findEdgeIn(int x, int y) {
        const float cover = covered(x, y);
        const float neighbours =
            covered(x - 1, y) * covered(x + 1, y) * covered(x, y - 1) * covered(x, y + 1);
        // The product is zero if one neighbour is empty, which finds hard edges that have no
        // partly covered pixels.
        const bool onEdge = cover > 0 && (cover < 1 || neighbours == 0);
        // A pixel a quarter covered has its centre outside, so its edge lies 0.25 inward; a full
        // one has it half a pixel outward.
        if (onEdge) nearest_[y * width_ + x] = Vec2(x, y) + inwardAt(x, y) * (0.5f - cover);
    }

    void adopt(int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= width_ || fromY >= height_) return;
        Vec2& own = nearest_[y * width_ + x];
        const Vec2 offered = nearest_[fromY * width_ + fromX];
        const Vec2 toOwn = own - Vec2(x, y);
        const Vec2 toOffered = offered - Vec2(x, y);
        // Squared lengths suffice for comparing, and a tie keeps the point already held.
        if (dot(toOffered, toOffered) < dot(toOwn, toOwn)) own = offered;
    }

    // Down the rows for a step of 1, up them for -1.
    void sweep(int step) {
        for (int y = step > 0 ? 0 : height_ - 1; y >= 0 && y < height_; y += step) {
            for (int x = 0; x < width_; ++x) {
                // Takes from the row this sweep has just finished; the passes to the right and to
                // the left then carry points along the row.
                for (int side = -1; side <= 1; ++side) adopt(x, y, x + side, y - step);
                adopt(x, y, x - 1, y);
            }
            for (int x = width_ - 1; x >= 0; --x) adopt(x, y, x + 1, y);
        }
    }

    const ByteGrid& coverage_;
    int margin_;
    int width_;
    int height_;
    // Must stay declared after the width and height, which its initialiser uses.
    std::vector<Vec2> nearest_;
};

}  // namespace

ByteGrid distanceField(const ByteGrid& coverage, int spread) {
    const EdgeMap edges(coverage, spread);
    ByteGrid field(coverage.width + 2 * spread, coverage.height + 2 * spread);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // With a spread of 4, a pixel 2 inside gives 6 / 8 = 0.75, stored as 191.
            const float level = fractionBetween(-spread, spread, edges.signedDistance(x, y));
            field.at(x, y) = static_cast<std::uint8_t>(roundToInt(level * 255));
        }
    }
    return field;
}

}  // namespace engine
