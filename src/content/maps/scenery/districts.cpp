#include "content/maps/scenery/districts.h"

#include <map>
#include <ranges>

#include "content/maps/land/map_grid.h"
#include "content/models/buildings/facades.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

// Each layer's props become one mesh for the whole map. A view draws only the parts of it that it
// sees within the layer's reach, in a draw call or two.
constexpr int farLayer = layers::plain, middleLayer = layers::largeProps,
              nearLayer = layers::smallProps;

constexpr float smallestOnSkyline = 17;

// Of a district only the squares of this side in view are drawn.
constexpr float partSide = 64;

// A copy has no spare room, which in a mesh that has grown bit by bit can be half of it.
SharedMesh snug(const Mesh& mesh) {
    return share(mesh);
}

// The map's meshes are large: the one that grew is moved in, so that it is not held twice.
SharedMesh snugInParts(Mesh mesh) {
    mesh.sortIntoParts(partSide);
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return share(std::move(mesh));
}

class Merger {
public:
    void add(const Shape& shape, int layer) {
        if (shape.vertices.empty()) return;
        Meshes& meshes = layers_[layer];
        meshes.all += shape;
        const Vec3 size = shape.bounds().size();
        if (layer == farLayer && std::max({size.x, size.y, size.z}) > smallestOnSkyline)
            meshes.skyline += shape;
    }

    std::vector<District> finish() {
        std::vector<District> districts;
        while (!layers_.empty()) {
            auto node = layers_.extract(layers_.begin());
            Meshes& meshes = node.mapped();
            SharedMesh skyline =
                meshes.skyline.vertices.empty() ? nullptr : snugInParts(std::move(meshes.skyline));
            districts.push_back(
                {node.key(), snugInParts(std::move(meshes.all)), std::move(skyline)});
        }
        return districts;
    }

private:
    struct Meshes {
        Shape all, skyline;
    };

    std::map<int, Meshes> layers_;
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
        merger.add(prop.walls + withoutPattern(prop.body), farLayer);
        merger.add(withoutPattern(prop.trim), middleLayer);
        merger.add(withoutPattern(prop.clutter), nearLayer);
        for (const Shape* solid : {&prop.walls, &prop.body, &prop.trim})
            sortBySlope(*solid, landable, obstacles);
        addAll(prop.hull, obstacles);
    }
    return {merger.finish(), snug(landable), snug(obstacles)};
}

}  // namespace content
