// What the simulation keeps of a collider while that is switched on: its shape, placed in the
// world, and the geometric questions that can be asked of it.
#pragma once

#include <optional>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/built_shape.h"

namespace engine {

class Rigid;

struct Volume {
    Volume(Collider& collider, int id) : collider(collider), id(id) {}

    Collider& collider;
    // Never used again, not even by this collider; reports go out in the order of these.
    const int id;

    BuiltShape built;
    Vec3 builtScale{0};
    float halfThickness = 0;
    btCollisionObject placed;
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;
    // The layer under which a tree of layers has it, and whether it is among the bodies' solids.
    int filedLayer = 0;
    bool filedOnBody = false;

    // The body it moves with, and where it sits from that body's object.
    Rigid* rigid = nullptr;
    btTransform seat = btTransform::getIdentity();

    // Its object has moved since it was placed.
    bool stale = false;
    // It has been placed anew since triggers were last looked for.
    bool moved = false;
    // The way it came in this step, if that was long enough to leap over something.
    std::optional<btVector3> leap;

    btCollisionShape& shape() const { return *built.shape; }
    const btTransform& pose() const { return placed.getWorldTransform(); }
    bool isTrigger() const { return collider.isTrigger(); }
    bool isGround() const { return shape().getShapeType() == TERRAIN_SHAPE_PROXYTYPE; }
    int layer() const { return collider.layer(); }

    bool isBuiltFor(Vec3 scale, bool convex) const;
    void build(Vec3 scale, bool convex);
    void moveTo(const Pose& objectPose);

    // The space that it has passed through in this step.
    btDbvtVolume sweptBounds() const;

    // Known for boxes and spheres; false for other shapes.
    bool encloses(const btVector3& point) const;

    // The direction must have length 1.
    std::optional<Hit> hitBy(const Ray& ray);

    // The first touch on the way of its leap; the distance is a fraction of that way.
    std::optional<Hit> leapsInto(Volume& other) const;
};

// The bounds of all that the ray can reach.
btDbvtVolume reachOf(const Ray& ray);

}  // namespace engine
