#include "engine/physics/simulation/built_shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/geometry/height_field.h"
#include "engine/geometry/mesh.h"
#include "engine/physics/simulation/convert.h"

namespace engine {
namespace {

// Unlike a box's, a hull's margin lies outside it and would show as a gap.
constexpr float hullMargin = 0.01f;
// Cells along each side of a block whose heights a ray first compares with.
constexpr int cellsPerBlock = 16;

struct ShapeBuilder {
    Vec3 scale;
    bool convex;
    Vec3 stretch = glm::abs(scale);

    BuiltShape operator()(const BoxShape& box) const {
        return {.shape = std::make_unique<btBoxShape>(toBullet(box.size * stretch / 2.0f))};
    }

    BuiltShape operator()(const SphereShape& sphere) const {
        const float radius = sphere.radius * std::max({stretch.x, stretch.y, stretch.z});
        return {.shape = std::make_unique<btSphereShape>(radius)};
    }

    BuiltShape operator()(const CapsuleShape& capsule) const {
        const float radius = capsule.radius * std::max(stretch.x, stretch.z);
        const float shaft = std::max(0.0f, capsule.height * stretch.y - 2 * radius);
        return {.shape = std::make_unique<btCapsuleShape>(radius, shaft)};
    }

    BuiltShape operator()(const MeshShape& shape) const {
        return convex ? hullOf(*shape.mesh) : surfaceOf(shape.mesh);
    }

    BuiltShape operator()(const HeightFieldShape& shape) const {
        const HeightField& field = *shape.field;
        const auto [lowest, highest] = std::ranges::minmax(field.heights());
        constexpr int upAxis = 1;
        auto ground = std::make_unique<btHeightfieldTerrainShape>(
            field.pointsPerSide(), field.pointsPerSide(), field.heights().data(), lowest, highest,
            upAxis, false);
        ground->setLocalScaling(toBullet(stretch * Vec3(field.cellSize(), 1, field.cellSize())));
        // The lowest and highest point of each block of cells, so that a long ray skips the blocks
        // it passes above or below instead of testing every cell it crosses.
        ground->buildAccelerator(cellsPerBlock);
        return {.shape = std::move(ground), .offset{0, stretch.y * (lowest + highest) / 2, 0}};
    }

    // Built around its middle, because sweeps and overlap tests take a shape's origin to be inside.
    BuiltShape hullOf(const Mesh& mesh) const {
        const Vec3 middle = mesh.bounds().centre();
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vertex& vertex : mesh.vertices) {
            hull->addPoint(toBullet((vertex.position - middle) * scale), false);
        }
        hull->setMargin(hullMargin);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        return {.shape = std::move(hull), .offset = toBullet(middle * scale)};
    }

    // Bullet reads the corners where they are, since a map's buildings have very many.
    BuiltShape surfaceOf(const SharedMesh& mesh) const {
        btIndexedMesh view;
        view.m_numTriangles = static_cast<int>(mesh->triangleCount());
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        view.m_numVertices = static_cast<int>(mesh->vertices.size());
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
        view.m_vertexStride = sizeof(Vertex);
        static_assert(offsetof(Vertex, position) == 0);

        auto triangles = std::make_unique<btTriangleIndexVertexArray>();
        triangles->addIndexedMesh(view);
        triangles->setScaling(toBullet(scale));
        auto surface = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
        return {.mesh = mesh, .triangles = std::move(triangles), .shape = std::move(surface)};
    }
};

}  // namespace

BuiltShape buildShape(const ColliderDef& def, Vec3 scale, bool convex) {
    BuiltShape built = std::visit(ShapeBuilder{scale, convex}, def.shape);
    built.offset += toBullet(def.centre * scale);
    return built;
}

}  // namespace engine
