// A collider's shape in Bullet's terms, with its object's scale baked in.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

namespace engine {

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    // Where the shape's own origin lies, from the object's.
    btVector3 offset{0, 0, 0};
};

BuiltShape buildShape(const ColliderDef& def, Vec3 scale, bool convex);

}  // namespace engine
