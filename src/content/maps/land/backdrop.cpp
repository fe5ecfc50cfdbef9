#include "content/maps/land/backdrop.h"

namespace content {
namespace {

constexpr int cellsAlongSide = 48;

// Most of it lies beyond the far plane, or behind the eye: only the squares of this side in view
// are drawn.
constexpr float partSide = 400;

// In halves of the map's side. The first lies hidden under the map's edge, so that no gap shows.
constexpr float rings[] = {0.97f, 1.0f, 1.06f, 1.13f, 1.22f, 1.33f, 1.47f, 1.65f, 1.95f, 2.9f};

// Lit by its own slope, so that hills read as such from afar, but coloured corner by corner: the
// colours of the land change within the stretch that a facet stands for.
Shape facet(Vec3 a, Vec3 b, Vec3 c, NaturalColor color) {
    constexpr float aboveBeach = 6;
    Shape triangle = face({a, b, c});
    const Vec3 normal = triangle.vertices[0].normal;
    const float steepness = length(onMap(normal)) / normal.y;
    const bool ashore = std::max({a.y, b.y, c.y}) > 0;
    for (Vertex& corner : triangle.vertices) {
        const Vec3 at = corner.position;
        corner.color = color({onMap(at), ashore ? std::max(at.y, aboveBeach) : at.y, steepness});
    }
    return triangle;
}

}  // namespace

std::vector<SharedMesh> backdropAround(const HeightField& ground, float (*heightBeyond)(Vec2),
                                       NaturalColor color) {
    constexpr float tuck = 30;
    std::vector<SharedMesh> sides;
    for (const float heading : {0, 90, 180, 270}) {
        const auto corner = [&](float ring, int step) {
            const Vec2 point =
                onMap(fromHeading(heading) * Vec3(2.0f * step / cellsAlongSide - 1, 0, 1)) * ring *
                (mapSide / 2);
            return atHeight(point, ring > 1 ? heightBeyond(point)
                                            : ground.heightAt(point) - (ring < 1 ? tuck : 0));
        };
        Shape side;
        for (std::size_t ring = 1; ring < std::size(rings); ++ring) {
            for (int step = 0; step < cellsAlongSide; ++step) {
                const Vec3 near = corner(rings[ring - 1], step),
                           far = corner(rings[ring], step + 1);
                side += facet(near, corner(rings[ring], step), far, color) +
                        facet(near, far, corner(rings[ring - 1], step + 1), color);
            }
        }
        side.sortIntoParts(partSide);
        sides.push_back(share(std::move(side)));
    }
    return sides;
}

}  // namespace content
