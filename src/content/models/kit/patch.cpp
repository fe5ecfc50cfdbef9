/*
 * Cuts the triangles of a mesh down to the part behind a convex outline, and lifts what is left a
 * little off the surface. For each triangle, `patch` runs `clipped` once per edge of the outline
 * and hands the remainder to `addLifted`. The other functions make outlines or reshape them. Since
 * `outwardNormal` finds the outer side for itself, they may list corners in either direction, but
 * the figure has to stay convex.
 */
#include "content/models/kit/patch.h"

namespace content {
namespace {

using Polygon = std::vector<Vertex>;

constexpr float layerThickness = 0.005f;

Vec2 projected(Vec3 point, SeenFrom view) {
    if (view == SeenFrom::side) return {point.z, point.y};
    return view == SeenFrom::above ? Vec2(point.z, point.x) : Vec2(point.x, point.y);
}

// Wraps round, so that callers may ask for one or two corners past the last. The figure must not
// be empty.
Vec2 cornerOf(const Figure& figure, std::size_t index) {
    return figure[index % figure.size()];
}

// Of the edge that starts at that corner.
Vec2 outwardNormal(const Figure& figure, std::size_t corner) {
    // In a convex figure the other corners lie on one side of each edge, so the sign of their
    // summed offsets tells which side is inside, whichever way the corners run.
    const Vec2 from = cornerOf(figure, corner), along = unit(cornerOf(figure, corner + 1) - from);
    const Vec2 normal(along.y, -along.x);
    Vec2 towardInside(0);
    for (const Vec2 other : figure) towardInside += other - from;
    return dot(normal, towardInside) > 0 ? -normal : normal;
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {lerp(from.position, to.position, share), lerp(from.normal, to.normal, share),
            lerp(from.uv, to.uv, share), lerp(from.color, to.color, share)};
}

// Keeps what lies behind an edge.
Polygon clipped(const Polygon& polygon, Vec2 onEdge, Vec2 outward, SeenFrom view) {
    // Signed distance past the edge: positive outside, zero on the line.
    const auto beyond = [&](const Vertex& vertex) {
        return dot(projected(vertex.position, view) - onEdge, outward);
    };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        const float first = beyond(from), second = beyond(to);
        if (first <= 0) kept.push_back(from);
        // With distances -1 and 3 the cut falls at -1 / -4 = 0.25 of the way. A corner exactly on
        // the line gives a product of 0 and is not added twice.
        if (first * second < 0) kept.push_back(between(from, to, first / (first - second)));
    }
    return kept;
}

// A triangle cut by straight lines stays convex, so a fan from its first corner fills it: five
// corners give three triangles.
void addLifted(Shape& shape, const Polygon& polygon, float lift) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
    for (Vertex vertex : polygon) {
        vertex.position += vertex.normal * lift;
        const std::uint32_t index = shape.addVertex(vertex);
        if (index >= first + 2) shape.addTriangle(first, index - 1, index);
    }
}

}  // namespace

Shape patch(const Mesh& skin, const Figure& figure, SeenFrom view, int layer) {
    std::vector<Vec2> normals;
    for (std::size_t edge = 0; edge < figure.size(); ++edge)
        normals.push_back(outwardNormal(figure, edge));
    Shape shape;
    for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
        Polygon polygon;
        for (const std::size_t corner : {0, 1, 2})
            polygon.push_back(skin.vertices[skin.indices[first + corner]]);
        for (std::size_t edge = 0; edge < figure.size() && !polygon.empty(); ++edge) {
            polygon = clipped(polygon, figure[edge], normals[edge], view);
        }
        addLifted(shape, polygon, layer * layerThickness);
    }
    return shape;
}

Figure rectangle(Vec2 corner, Vec2 oppositeCorner) {
    return {corner, {oppositeCorner.x, corner.y}, oppositeCorner, {corner.x, oppositeCorner.y}};
}

Figure circle(Vec2 centre, float radius, int sides) {
    Figure figure;
    for (int side = 0; side < sides; ++side) {
        figure.push_back(centre + onMap(directionOfHeading(360.0f * side / sides)) * radius);
    }
    return figure;
}

Figure stroke(Vec2 from, Vec2 to, float width) {
    const Vec2 along = unit(to - from), aside = Vec2(along.y, -along.x) * width / 2.0f;
    return {from - aside, from + aside, to + aside, to - aside};
}

Figure withRoundCorners(const Figure& figure, float radius) {
    Figure result;
    for (std::size_t index = 0; index < figure.size(); ++index) {
        const Vec2 corner = cornerOf(figure, index + 1);
        const auto toward = [&](Vec2 other) {
            // Each corner uses at most 45% of an edge, so the cuts at its two ends cannot meet.
            return unit(other - corner) * std::min(radius, distance(other, corner) * 0.45f);
        };
        const Vec2 back = toward(figure[index]), on = toward(cornerOf(figure, index + 2));
        result.insert(result.end(), {corner + back, corner + (back + on) / 4.0f, corner + on});
    }
    return result;
}

// Moves both edges at a corner out by the margin. At a right angle the dot product is 0, and the
// corner moves by the sum of the two normals times the margin.
Figure grown(const Figure& figure, float margin) {
    Figure result;
    for (std::size_t edge = 0; edge < figure.size(); ++edge) {
        const Vec2 before = outwardNormal(figure, edge), after = outwardNormal(figure, edge + 1);
        result.push_back(cornerOf(figure, edge + 1) +
                         (before + after) * margin / (1 + dot(before, after)));
    }
    return result;
}

}  // namespace content
