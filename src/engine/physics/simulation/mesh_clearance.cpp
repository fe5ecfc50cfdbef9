/*
 * Answers whether a mesh can touch a body, from memory where it can. isClear looks up the pair's
 * record and, if that no longer serves, asks the mesh for triangles in a box around the body,
 * wider than contacts need, and stores the answer with the box. While the body's reach stays
 * within a clear box, the answer holds. keepsClear reads the same records for a region of the
 * caller's but writes none, so it says no wherever isClear has not found the pair clear.
 */
#include "engine/physics/simulation/mesh_clearance.h"

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/simulation/volume.h"

namespace engine {
namespace {

// Beyond how far Bullet keeps a contact, and the triangles' margin, against rounding.
constexpr float spareReach = 0.05f;
// How far a body may go before the mesh is looked at again.
constexpr float roomToMove = 1;
// A body found close to a mesh is likely to stay so; Bullet's own walk is left to it for a while.
constexpr int stepsBeforeRetrying = 10;
// Bodies come and go; what is remembered of those gone is dropped now and then.
constexpr std::size_t mostRemembered = 4096;

struct Counter : btTriangleCallback {
    void processTriangle(btVector3*, int, int) override { ++count; }
    int count = 0;
};

// The region is boxed again in the mesh's own space, which can widen it but not narrow it, so the
// answer errs towards finding a triangle.
bool hasTriangleWithin(const btCollisionObject& mesh, const btDbvtVolume& region) {
    btVector3 low, high;
    btTransformAabb(region.Mins(), region.Maxs(), 0, mesh.getWorldTransform().inverse(), low, high);
    Counter counter;
    static_cast<const btConcaveShape&>(*mesh.getCollisionShape())
        .processAllTriangles(&counter, low, high);
    return counter.count > 0;
}

btDbvtVolume grownBy(btDbvtVolume region, float distance) {
    region.Expand(btVector3(distance, distance, distance));
    return region;
}

}  // namespace

MeshClearances::Reach MeshClearances::contactReach(const btCollisionObject& body,
                                                   const btCollisionShape& mesh,
                                                   const Clearance* known) {
    const btCollisionShape* shape = body.getCollisionShape();
    // A shape that is not compound gets -1, which is not accepted as known below, so its distance
    // is worked out at every call.
    const int revision =
        shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getUpdateRevision() : -1;
    if (known && revision >= 0 && known->reach.shape == shape && known->reach.revision == revision)
        return known->reach;
    return {.shape = shape,
            .revision = revision,
            .distance = shape->getContactBreakingThreshold(gContactBreakingThreshold) +
                        mesh.getMargin() + spareReach};
}

MeshClearances::Pair MeshClearances::pairOf(const btCollisionObject& body,
                                            const btCollisionShape& mesh) {
    return {&body, static_cast<const Volume*>(mesh.getUserPointer())->id};
}

template <class Map>
auto* MeshClearances::recordIn(Map& clearances, const btCollisionObject& body,
                               const btCollisionObject& mesh) {
    const btCollisionShape* shape = mesh.getCollisionShape();
    const auto found = clearances.find(pairOf(body, *shape));
    // A mesh that has moved or taken another shape counts as unknown, and the next look overwrites
    // its record.
    const bool same = found != clearances.end() && found->second.shape == shape &&
                      found->second.pose == mesh.getWorldTransform();
    return same ? &found->second : nullptr;
}

bool MeshClearances::isClear(const btCollisionObject& body, const btCollisionObject& mesh) {
    const btCollisionShape* shape = mesh.getCollisionShape();
    if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    // This must come before the look-up, as clearing afterwards would leave `known` dangling.
    if (clearances_.size() > mostRemembered) clearances_.clear();
    Clearance* const known = recordIn(clearances_, body, mesh);
    // Waiting, it need not know how near the body is.
    if (known && !known->isClear && known->waitingSteps-- > 0) return false;

    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    const Reach reach = contactReach(body, *shape, known);
    const btDbvtVolume near =
        grownBy(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), reach.distance);
    if (known && known->isClear && known->room.Contain(near)) return true;
    // With a reach of 0.1 the room goes 1.1 beyond the body's bounds, so the bounds may shift by
    // up to 1 along each axis before the mesh is walked again.
    const btDbvtVolume room = grownBy(near, roomToMove);
    const bool clear = !hasTriangleWithin(mesh, room);
    // A body found close starts with 10 waits: while the record stands, the next ten calls answer
    // false without a look, and the eleventh looks again.
    clearances_[pairOf(body, *shape)] = {.shape = shape,
                                         .pose = mesh.getWorldTransform(),
                                         .isClear = clear,
                                         .room = room,
                                         .reach = reach,
                                         .waitingSteps = stepsBeforeRetrying};
    return clear;
}

bool MeshClearances::keepsClear(const btCollisionObject& body, const btCollisionObject& mesh,
                                const btDbvtVolume& region) const {
    const btCollisionShape& shape = *mesh.getCollisionShape();
    if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    const Clearance* known = recordIn(clearances_, body, mesh);
    if (!known || !known->isClear) return false;
    // The region is grown by the same reach as the body's bounds, since a contact can begin that
    // far outside it.
    return known->room.Contain(grownBy(region, contactReach(body, shape, known).distance));
}

}  // namespace engine
