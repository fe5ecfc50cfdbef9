/*
 * Finds the contacts between a box and a height field for Bullet. Once meetBoxesWithGround has
 * registered the maker, Bullet creates a BoxOnGround for such a pair, and processCollision fills
 * its manifold. Two searches feed it: the corners of the box against the triangle above or below
 * them, and the points of the ground near the box against its lowest face. Both drop what lies at
 * or beyond the reach.
 */
#include "engine/physics/simulation/box_on_ground.h"

#include <array>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/simulation/box_faces.h"
#include "engine/physics/simulation/ground_frame.h"

namespace engine {
namespace {

// Where the box and the ground come within reach of each other.
struct Touch {
    btVector3 onGround;
    // From the ground into the box.
    btVector3 towardBox;
    // Less than 0 where they overlap.
    float gap;
};

using Triangle = std::array<btVector3, 3>;

// The triangle of the ground above or below `own`, a point in the ground's own space, or none
// beyond its edges. The split of each cell is the height field's own.
std::optional<Triangle> triangleAt(const GroundFrame& ground, const btVector3& own) {
    const HeightField& heights = ground.heights;
    const int cells = heights.cellsPerSide();
    const float column = onGrid(heights, own.x()), row = onGrid(heights, own.z());
    // Put as a negation so that a coordinate that is not a number, which fails every comparison,
    // also counts as beyond the edges and never reaches the casts.
    if (!(column >= 0 && row >= 0 && column <= cells && row <= cells)) return {};
    // A point on the far edge belongs to the last cell: with 64 cells, column 64 gives west 63,
    // since there is no point 65 to make a further cell.
    const int west = std::min(static_cast<int>(column), cells - 1);
    const int south = std::min(static_cast<int>(row), cells - 1);
    // The fractions within the cell pick its half: 0.3 and 0.4 add up to 0.7 and give the triangle
    // at the south-west point, 0.8 and 0.6 add up to 1.4 and give the opposite one.
    if (column - west + row - south <= 1) {
        return Triangle{ground.worldPoint(west, south), ground.worldPoint(west + 1, south),
                        ground.worldPoint(west, south + 1)};
    }
    return Triangle{ground.worldPoint(west + 1, south + 1), ground.worldPoint(west, south + 1),
                    ground.worldPoint(west + 1, south)};
}

std::optional<Touch> cornerTouch(const btVector3& corner, const GroundFrame& ground, float reach) {
    const auto triangle = triangleAt(ground, ground.ownPoint(corner));
    if (!triangle) return {};
    const auto& [a, b, c] = *triangle;
    btVector3 up = (b - a).cross(c - a);
    // The cross product may point below the ground. Left so, the gap would change sign and the
    // contact would push the box down.
    if (up.dot(ground.frame.getBasis().getColumn(1)) < 0) up = -up;
    up.normalize();
    // Measured square to the triangle, not straight down: a corner 1 m above a slope of 45 degrees
    // has a gap of about 0.71. There is no lower limit, so a corner deep under the ground still
    // touches.
    const float gap = up.dot(corner - a);
    if (gap >= reach) return {};
    return Touch{.onGround = corner - up * gap, .towardBox = up, .gap = gap};
}

// A point of the ground under the box's lowest face, which it holds up. Pushed out through any
// other face, a point would catch the front of a box that slides over flat ground.
std::optional<Touch> pointTouch(const btVector3& point, const btVector3& half,
                                const btTransform& pose, LowestFace face, float reach) {
    const btVector3 own = pose.invXform(point);
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != face.axis && std::abs(own[axis]) > half[axis]) return {};
    }
    // With a half extent of 0.5 and the face on the negative side, a point at -0.45 gives -0.05, a
    // little inside, and one at -0.6 gives 0.1, still short of the face.
    const float gap = face.side * own[face.axis] - half[face.axis];
    // A gap below minus the full thickness means that the point has come out beyond the opposite
    // face.
    if (gap >= reach || gap < -2 * half[face.axis]) return {};
    return Touch{.onGround = point,
                 .towardBox = pose.getBasis().getColumn(face.axis) * -face.side,
                 .gap = gap};
}

template <class Found>
void forEachTouch(const btBoxShape& box, const btTransform& pose, const GroundFrame& ground,
                  float reach, const Found& found) {
    const btVector3& half = box.getHalfExtentsWithMargin();
    // Starts inside out, so that the first corner sets both bounds.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int index = 0; index < 8; ++index) {
        const btVector3 corner = pose(cornerOf(half, index));
        if (const auto touch = cornerTouch(corner, ground, reach)) found(*touch);
        const btVector3 own = ground.ownPoint(corner);
        low.setMin(own);
        high.setMax(own);
    }
    // The reach is a length in the world and the bounds are in the ground's own space, hence the
    // division by the scale of each axis: 0.04 at a scale of 2 is 0.02.
    const btVector3 room = btVector3(reach, reach, reach) / ground.scale;
    low -= room;
    high += room;
    const LowestFace face = lowestFace(pose.getBasis());
    const GridSpan columns = pointsAcross(ground.heights, low.x(), high.x());
    const GridSpan rows = pointsAcross(ground.heights, low.z(), high.z());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const btVector3 point = ground.worldPoint(column, row);
            if (const auto touch = pointTouch(point, half, pose, face, reach)) found(*touch);
        }
    }
}

}  // namespace

btCollisionAlgorithm* BoxOnGround::Maker::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* box,
    const btCollisionObjectWrapper* ground) {
    // The memory is the dispatcher's, which also takes it back, so the object is built in place
    // and must not be deleted.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxOnGround));
    return new (memory) BoxOnGround(info, box, ground);
}

BoxOnGround::BoxOnGround(const btCollisionAlgorithmConstructionInfo& info,
                         const btCollisionObjectWrapper* box,
                         const btCollisionObjectWrapper* ground)
    : btActivatingCollisionAlgorithm(info, box, ground),
      manifold_(
          m_dispatcher->getNewManifold(box->getCollisionObject(), ground->getCollisionObject())) {}

BoxOnGround::~BoxOnGround() {
    // The manifold is held from construction on, so that contact points last from step to step,
    // and has to go back to the dispatcher that gave it.
    m_dispatcher->releaseManifold(manifold_);
}

void BoxOnGround::processCollision(const btCollisionObjectWrapper* box,
                                   const btCollisionObjectWrapper* ground, const btDispatcherInfo&,
                                   btManifoldResult* result) {
    const auto* volume = static_cast<const Volume*>(ground->getCollisionShape()->getUserPointer());
    const auto frame = volume ? groundFrameOf(*volume) : std::nullopt;
    // Has to come before any point is added, as the result writes into this manifold.
    result->setPersistentManifold(manifold_);
    if (frame) {
        // Bullet takes the normal on the second of the pair, toward the first.
        const auto add = [&](const Touch& touch) {
            result->addContactPoint(touch.towardBox, touch.onGround, touch.gap);
        };
        // The reach is the distance beyond which Bullet would refuse a contact point anyway.
        forEachTouch(static_cast<const btBoxShape&>(*box->getCollisionShape()),
                     box->getWorldTransform(), *frame, manifold_->getContactBreakingThreshold(),
                     add);
    }
    // Drops old points that have drifted apart. It runs without a frame too, so that none stay
    // behind.
    result->refreshContactPoints();
}

void BoxOnGround::meetBoxesWithGround(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps the pointer, so the maker has to outlive it.
    static Maker maker;
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE, &maker);
}

}  // namespace engine
