// The pixels of a square picture that spans a map, with north at the top, and which of them a shape
// covers. Visitors are called with a pixel's column and row.
#pragma once

#include "content/maps/land/plot.h"
#include "content/maps/map.h"
#include "engine/geometry/mesh.h"

namespace content {

struct MapGrid {
    int side;

    float metresPerPixel() const { return mapSide / static_cast<float>(side); }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * side + x); }

    // Whole numbers are the middles of pixels.
    Vec2 toPixels(Vec2 point) const {
        return (Vec2(point.x, -point.y) + mapSide / 2) / metresPerPixel() - 0.5f;
    }
    Vec2 pointAt(int x, int y) const {
        return ((Vec2(x, y) + 0.5f) * metresPerPixel() - mapSide / 2) * Vec2(1, -1);
    }
    glm::ivec2 pixelAt(Vec2 point) const {
        return glm::clamp(glm::ivec2(toPixels(point) + 0.5f), 0, side - 1);
    }

    void visitBox(Vec2 low, Vec2 high, auto visitor) const {
        const glm::ivec2 first = pixelAt({low.x, high.y}), last = pixelAt({high.x, low.y});
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) visitor(x, y);
        }
    }

    // The visitor is also told how much of the pixel is covered, which fades over `softness`
    // metres.
    void visit(const Plot& plot, float softness, auto visitor) const {
        softness = std::max(softness, metresPerPixel());
        const Vec2 centre = plot.centre().spot(), reach = plot.reach() + softness / 2;
        visitBox(centre - reach, centre + reach, [&](int x, int y) {
            const float cover = clamp01(0.5f - plot.distanceTo(pointAt(x, y)) / softness);
            if (cover > 0) visitor(x, y, cover);
        });
    }

    void visitTriangle(Vec2 a, Vec2 b, Vec2 c, auto visitor) const {
        const auto turn = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        if (turn(a, b, c) == 0) return;
        if (turn(a, b, c) < 0) std::swap(b, c);
        visitBox(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](int x, int y) {
            const Vec2 point = pointAt(x, y);
            if (turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0)
                visitor(x, y);
        });
    }
};

// Calls the visitor with the three corners of each triangle.
void visitTriangles(const Mesh& mesh, auto visitor) {
    for (auto index = mesh.indices.begin(); index != mesh.indices.end(); index += 3) {
        visitor(mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]]);
    }
}

}  // namespace content
