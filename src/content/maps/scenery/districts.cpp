#include "content/maps/scenery/districts.h"

#include <map>
#include <ranges>
#include <tuple>

#include "content/maps/land/map_grid.h"
#include "content/models/buildings/facades.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

// What is seen from further off is cut into larger squares, which keeps the draw calls down.
struct Tier {
    int layer;
    float squareSide;
};
constexpr Tier farTier{layers::plain, 500}, middleTier{layers::largeProps, 250},
    nearTier{layers::smallProps, 170};

constexpr float smallestOnSkyline = 17;

// Of a district only the squares of this side in view are drawn.
constexpr float partSide = 64;

// A copy has no spare room, which in a mesh that has grown bit by bit can be half of it.
SharedMesh snug(const Mesh& mesh) {
    return share(mesh);
}

SharedMesh snugInParts(Mesh mesh) {
    mesh.sortIntoParts(partSide);
    return snug(mesh);
}

class Merger {
public:
    void add(const Shape& shape, Tier tier) {
        if (shape.vertices.empty()) return;
        const Bounds bounds = shape.bounds();
        const glm::ivec2 square((onMap(bounds.centre()) + mapSide) / tier.squareSide);
        Meshes& meshes = squares_[{tier.layer, square.x, square.y}];
        meshes.all += shape;
        const Vec3 size = bounds.size();
        if (tier.layer == farTier.layer && std::max({size.x, size.y, size.z}) > smallestOnSkyline)
            meshes.skyline += shape;
    }

    std::vector<District> finish() {
        std::vector<District> districts;
        for (; !squares_.empty(); squares_.erase(squares_.begin())) {
            const auto& [key, meshes] = *squares_.begin();
            districts.push_back(
                {std::get<0>(key), snugInParts(meshes.all),
                 meshes.skyline.vertices.empty() ? nullptr : snugInParts(meshes.skyline)});
        }
        return districts;
    }

private:
    struct Meshes {
        Shape all, skyline;
    };

    std::map<std::tuple<int, int, int>, Meshes> squares_;
};

// Neighbouring triangles share corners, which halves the memory.
void addCorner(Mesh& mesh, const Vertex& corner) {
    constexpr std::size_t recent = 8;
    const auto newest =
        mesh.vertices | std::views::drop(std::max(mesh.vertices.size(), recent) - recent);
    const auto same = std::ranges::find(newest, corner.position, &Vertex::position);
    mesh.indices.push_back(same == newest.end()
                               ? mesh.addVertex(corner)
                               : static_cast<std::uint32_t>(same - mesh.vertices.begin()));
}

void sortBySlope(const Mesh& solid, Mesh& landable, Mesh& obstacles) {
    constexpr float levelEnough = 0.97f;
    visitTriangles(solid, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        const bool level =
            unit(cross(b.position - a.position, c.position - a.position)).y > levelEnough;
        Mesh& into = level ? landable : obstacles;
        for (const Vertex& corner : {a, b, c}) addCorner(into, corner);
    });
}

// A hull is no place to land, however level its top.
void addAll(const Mesh& hull, Mesh& obstacles) {
    visitTriangles(hull, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        for (const Vertex& corner : {a, b, c}) addCorner(obstacles, corner);
    });
}

}  // namespace

Districts mergeIntoDistricts(const std::vector<Prop>& props) {
    Merger merger;
    Mesh landable, obstacles;
    for (const Prop& prop : props) {
        merger.add(prop.walls + withoutPattern(prop.body), farTier);
        merger.add(withoutPattern(prop.trim), middleTier);
        merger.add(withoutPattern(prop.clutter), nearTier);
        for (const Shape* solid : {&prop.walls, &prop.body, &prop.trim})
            sortBySlope(*solid, landable, obstacles);
        addAll(prop.hull, obstacles);
    }
    return {merger.finish(), snug(landable), snug(obstacles)};
}

}  // namespace content
