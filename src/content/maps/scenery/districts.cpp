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
    mesh.joinRepeatedVertices();  // a tenth of a city's corners repeat another
    mesh.sortIntoParts(partSide);
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return share(std::move(mesh));
}

bool isOnSkyline(int layer, const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return layer == farLayer && std::max({size.x, size.y, size.z}) > smallestOnSkyline;
}

// What some meshes will hold once merged.
struct Room {
    std::size_t vertices = 0, indices = 0;

    void add(const Room& other) {
        vertices += other.vertices;
        indices += other.indices;
    }

    void makeIn(Mesh& mesh) const {
        mesh.vertices.reserve(vertices);
        mesh.indices.reserve(indices);
    }
};

struct Rooms {
    Room all, skyline;
};

// The shapes of a prop that are merged into each layer, together.
void forEachLayer(const Prop& prop, auto visit) {
    visit({&prop.walls, &prop.body}, farLayer);
    visit({&prop.trim}, middleLayer);
    visit({&prop.clutter}, nearLayer);
}

std::map<int, Rooms> roomsFor(const std::vector<Prop>& props) {
    std::map<int, Rooms> rooms;
    for (const Prop& prop : props) {
        forEachLayer(prop, [&](std::initializer_list<const Shape*> shapes, int layer) {
            Room room;
            Bounds bounds;
            for (const Shape* shape : shapes) {
                room.add({shape->vertices.size(), shape->indices.size()});
                bounds.include(shape->bounds());
            }
            if (room.vertices == 0) return;
            rooms[layer].all.add(room);
            if (isOnSkyline(layer, bounds)) rooms[layer].skyline.add(room);
        });
    }
    return rooms;
}

// Each layer's meshes are given all their room before the first prop goes in. Grown bit by bit,
// each would hold up to twice what it needs, and for a moment three times, while it moves.
class Merger {
public:
    explicit Merger(const std::vector<Prop>& props) {
        for (const auto& [layer, room] : roomsFor(props)) {
            room.all.makeIn(layers_[layer].all);
            room.skyline.makeIn(layers_[layer].skyline);
        }
    }

    // As forEachLayer() has it.
    void add(const Prop& prop) {
        add(prop.walls + withoutPattern(prop.body), farLayer);
        add(withoutPattern(prop.trim), middleLayer);
        add(withoutPattern(prop.clutter), nearLayer);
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

    void add(const Shape& shape, int layer) {
        if (shape.vertices.empty()) return;
        Meshes& meshes = layers_[layer];
        meshes.all += shape;
        if (isOnSkyline(layer, shape.bounds())) meshes.skyline += shape;
    }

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
    Merger merger(props);
    Mesh landable, obstacles;
    for (const Prop& prop : props) {
        merger.add(prop);
        for (const Shape* solid : {&prop.walls, &prop.body, &prop.trim})
            sortBySlope(*solid, landable, obstacles);
        addAll(prop.hull, obstacles);
    }
    return {merger.finish(), snug(landable), snug(obstacles)};
}

}  // namespace content
