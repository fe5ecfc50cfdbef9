/*
 * Builds triangle meshes and rearranges them. Triangles name their vertices by number, so a step
 * that moves vertices must rewrite the indices as well. Parts are ranges of indices, so
 * sortIntoParts comes after merging with add, and addPart may follow it.
 */
#include "engine/geometry/mesh.h"

#include <array>
#include <bit>
#include <map>
#include <numeric>

namespace engine {

Bounds Mesh::bounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
    return bounds;
}

std::uint32_t Mesh::addVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

// The corners must go round the quad in order, as both triangles share the diagonal from a to c.
void Mesh::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

Mesh& Mesh::add(const Mesh& other, const Pose& pose) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        // Dividing by the scale keeps the normal upright on a stretched surface: at scale (2, 1,
        // 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before it is made unit length and
        // turned.
        const Vec3 normal = unit(pose.rotation * (vertex.normal / pose.scale));
        vertices.push_back({pose.toWorld(vertex.position), normal, vertex.uv, vertex.color});
    }
    // One or three negative scales mirror the mesh and reverse its corners' direction. Swapping
    // the last two turns it back: 0, 1, 2 is added as 0, 2, 1.
    const bool mirrors = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    for (std::size_t corner = 0; corner < other.indices.size(); corner += 3) {
        const std::uint32_t* triangle = &other.indices[corner];
        addTriangle(first + triangle[0], first + triangle[mirrors ? 2 : 1],
                    first + triangle[mirrors ? 1 : 2]);
    }
    return *this;
}

void Mesh::smoothNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        Vertex& a = vertices[indices[corner]];
        Vertex& b = vertices[indices[corner + 1]];
        Vertex& c = vertices[indices[corner + 2]];
        // Left at its full length, which is twice the triangle's area, so that large triangles
        // count for more in the sum.
        const Vec3 weightedNormal = cross(b.position - a.position, c.position - a.position);
        for (Vertex* vertex : {&a, &b, &c}) vertex->normal += weightedNormal;
    }
    for (Vertex& vertex : vertices) vertex.normal = unit(vertex.normal);
}

namespace {

// Bit for bit, so that even -0 and 0 stay apart.
std::array<std::uint32_t, 12> bitsOf(const Vertex& vertex) {
    static_assert(sizeof(Vertex) == 12 * sizeof(float));
    return std::bit_cast<std::array<std::uint32_t, 12>>(vertex);
}

}  // namespace

// Sorted, alike vertices follow each other; only an order of their numbers is held meanwhile.
void Mesh::joinRepeatedVertices() {
    std::vector<std::uint32_t> order(vertices.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto bitsAt = [&](std::uint32_t vertex) { return bitsOf(vertices[vertex]); };
    // Being stable, the sort leaves alike vertices in the order of their numbers, so the first of
    // each run has the lowest. The loop below hands that number on along the run.
    std::ranges::stable_sort(order, {}, bitsAt);
    std::vector<std::uint32_t> kept(vertices.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const bool repeats = rank > 0 && bitsAt(order[rank]) == bitsAt(order[rank - 1]);
        kept[order[rank]] = repeats ? kept[order[rank - 1]] : order[rank];
    }
    order = {};
    std::uint32_t count = 0;
    for (std::uint32_t vertex = 0; vertex < vertices.size(); ++vertex) {
        if (kept[vertex] != vertex) {
            // The vertex kept has a lower number, so its entry already holds its new place. For
            // vertices A, B, A, C, kept goes from 0, 1, 0, 3 to 0, 1, 0, 2.
            kept[vertex] = kept[kept[vertex]];
            continue;
        }
        // count never passes vertex, so no vertex is overwritten before it is read.
        vertices[count] = vertices[vertex];
        kept[vertex] = count++;
    }
    vertices.resize(count);
    for (std::uint32_t& index : indices) index = kept[index];
}

void Mesh::sortIntoParts(float side) {
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> squares;
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const std::uint32_t* triangle = &indices[corner];
        const Vec3 middle = (vertices[triangle[0]].position + vertices[triangle[1]].position +
                             vertices[triangle[2]].position) /
                            3.0f;
        // Rounding down, not towards zero, keeps the squares on either side of the origin apart:
        // with a side of 10, -3 falls in square -1 and 3 in square 0.
        std::vector<std::uint32_t>& square =
            squares[{static_cast<int>(std::floor(middle.x / side)),
                     static_cast<int>(std::floor(middle.z / side))}];
        square.insert(square.end(), triangle, triangle + 3);
    }
    indices.clear();
    parts.clear();
    for (const auto& [place, square] : squares) {
        MeshPart part{.firstIndex = static_cast<std::uint32_t>(indices.size()),
                      .indexCount = static_cast<std::uint32_t>(square.size())};
        // Taken from the corners, not the square, as a triangle may reach beyond the square that
        // its middle is in.
        for (const std::uint32_t index : square) part.bounds.include(vertices[index].position);
        indices.insert(indices.end(), square.begin(), square.end());
        parts.push_back(part);
    }
}

void Mesh::addPart(const Mesh& other) {
    // Made before add, while indices.size() is still where the copy will begin. Triangles already
    // here must be in parts, as this one covers only the new ones.
    MeshPart part{.bounds = other.bounds(),
                  .firstIndex = static_cast<std::uint32_t>(indices.size()),
                  .indexCount = static_cast<std::uint32_t>(other.indices.size())};
    add(other);
    parts.push_back(part);
}

}  // namespace engine
