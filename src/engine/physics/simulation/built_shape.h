// A collider's shape in Bullet's terms, with its object's scale baked in.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/geometry/mesh.h"
#include "engine/physics/collider.h"

namespace engine {

struct BuiltShape {
    SharedMesh mesh;  // which the triangles point into
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
    // Where the shape's own origin lies, from the object's.
    btVector3 offset{0, 0, 0};
};

BuiltShape buildShape(const ColliderDef& def, Vec3 scale, bool convex);

}  // namespace engine
