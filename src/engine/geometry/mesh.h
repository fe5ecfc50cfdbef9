// Triangles as plain data, for drawing and for collision alike. A triangle's front is the side from
// which its corners run clockwise; its normal is cross(b - a, c - a). Texture coordinates start at
// a picture's top left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;
};

// A stretch of a mesh's triangles that lie close together, so that a view can pass over those that
// it does not see.
struct MeshPart {
    Bounds bounds;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // None, or stretches that follow each other and hold every triangle.
    std::vector<MeshPart> parts;

    std::size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;

    std::uint32_t addVertex(const Vertex& vertex);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Adds a copy of another mesh. A pose that mirrors does not turn it inside out.
    Mesh& add(const Mesh& other, const Pose& pose = {});

    // Gives each vertex the mean normal of the triangles that share it.
    void smoothNormals();

    // Keeps one of each set of vertices that are alike in every way, in their order, which changes
    // no triangle. For a large mesh merged from many.
    void joinRepeatedVertices();

    // Sorts the triangles by the squares of this side that their middles fall in, seen from
    // above, and makes each square a part. For a large mesh of which a view sees only some.
    void sortIntoParts(float side);
    // Adds a copy of another mesh as one more part, after those already here. Blended triangles
    // that lie over one another keep their order only within a part.
    void addPart(const Mesh& other);

    // The parts still hold every triangle: nothing was added since they were made.
    bool isParted() const {
        return !parts.empty() &&
               parts.back().firstIndex + parts.back().indexCount == indices.size();
    }
};

using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace engine
