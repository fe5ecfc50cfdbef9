/*
 * Derives new shapes from existing ones by copying vertices or by adding posed copies to an empty
 * shape. The source is left as it was, except by `+=`, which changes its left side.
 */
#include "content/models/kit/shape.h"

namespace content {

Shape& Shape::operator+=(const Mesh& other) {
    add(other);
    return *this;
}

Shape operator+(Shape first, const Mesh& second) {
    return std::move(first += second);
}

Shape Shape::placed(const Pose& pose) const {
    Shape result;
    result.add(*this, pose);
    return result;
}

Shape Shape::withMirror() const {
    return *this + scaled({-1, 1, 1});
}

Shape Shape::inRing(int count) const {
    Shape ring;
    for (int copy = 0; copy < count; ++copy) {
        ring.add(*this, {.rotation = fromHeading(360.0f * copy / count)});
    }
    return ring;
}

// The first copy stays in place: three copies with a stride of 2 lie at 0, 2 and 4.
Shape Shape::inRow(int count, Vec3 stride) const {
    Shape row;
    for (int copy = 0; copy < count; ++copy) row.add(*this, {stride * static_cast<float>(copy)});
    return row;
}

Shape Shape::painted(Color color) const {
    return painted([color](const Vertex&) { return color; });
}

Shape Shape::painted(const std::function<Color(const Vertex&)>& colorOf) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices) vertex.color = colorOf(vertex);
    return result;
}

Shape Shape::warped(const std::function<Vec3(Vec3)>& move) const {
    Shape result = *this;
    for (Vertex& vertex : result.vertices) vertex.position = move(vertex.position);
    result.smoothNormals();
    return result;
}

// Gives each triangle three vertices of its own, so that no normal is shared across an edge.
Shape Shape::faceted() const {
    Shape result;
    for (const std::uint32_t index : indices)
        result.indices.push_back(result.addVertex(vertices[index]));
    result.smoothNormals();
    return result;
}

// Reversing the whole list keeps the groups of three and turns each one round: 0 1 2, 3 4 5
// becomes 5 4 3, 2 1 0.
Shape Shape::insideOut() const {
    Shape result = *this;
    std::ranges::reverse(result.indices);
    for (Vertex& vertex : result.vertices) vertex.normal = -vertex.normal;
    return result;
}

Shape Shape::twoSided() const {
    return *this + insideOut();
}

}  // namespace content
