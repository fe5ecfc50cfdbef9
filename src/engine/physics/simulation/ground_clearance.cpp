#include "engine/physics/simulation/ground_clearance.h"

#include "engine/physics/simulation/box_faces.h"
#include "engine/physics/simulation/ground_frame.h"

namespace engine {
namespace {

// Beyond what Bullet keeps a contact point at, with the margins of a box and of a triangle.
constexpr float clearance = 0.15f;
// Enough for a car, on cells of some 6 m. A larger body is left to Bullet, which would be no
// slower.
constexpr int mostPoints = 36;

// Every point of the ground within `low` to `high` stays below the plane through `floor` across
// `inward`, which points up from the ground, less the clearance; and so does the ground between
// them, which is flat from point to point.
bool clearsBelow(const btVector3& inward, float floor, btVector3 low, btVector3 high,
                 const GroundFrame& ground) {
    // The same plane, for the ground's own points.
    const btVector3 across = (ground.frame.getBasis().transpose() * inward) * ground.scale;
    const float level =
        floor - clearance - inward.dot(ground.frame.getOrigin()) - across.dot(ground.centre);

    const btVector3 room(clearance, clearance, clearance);
    low -= room;
    high += room;
    btVector3 ownLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), ownHigh = -ownLow;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 own =
            ground.ownPoint({(corner & 1 ? high : low).x(), (corner & 2 ? high : low).y(),
                             (corner & 4 ? high : low).z()});
        ownLow.setMin(own);
        ownHigh.setMax(own);
    }
    const GridSpan columns = cellsAcross(ground.heights, ownLow.x(), ownHigh.x());
    const GridSpan rows = cellsAcross(ground.heights, ownLow.z(), ownHigh.z());
    if ((columns.last - columns.first + 1) * (rows.last - rows.first + 1) > mostPoints)
        return false;
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            if (across.dot(toBullet(ground.heights.pointAt(column, row))) >= level) return false;
        }
    }
    return true;
}

// Below the plane of the box's lowest face.
bool boxClears(const btBoxShape& box, const btTransform& pose, const GroundFrame& ground) {
    const LowestFace face = lowestFace(pose.getBasis());
    const btVector3 inward = pose.getBasis().getColumn(face.axis) * -face.side;
    const float floor = inward.dot(pose.getOrigin()) - box.getHalfExtentsWithMargin()[face.axis];
    btVector3 low, high;
    box.getAabb(pose, low, high);
    return clearsBelow(inward, floor, low, high, ground);
}

// Below the bottom of the bounds.
bool boundsClear(const btVector3& low, const btVector3& high, const GroundFrame& ground) {
    return clearsBelow({0, 1, 0}, low.y(), low, high, ground);
}

// A part of any other shape than a box, such as a helicopter's hull, by its bounds.
bool partClears(const btCollisionShape& part, const btTransform& pose, const GroundFrame& ground) {
    if (part.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return boxClears(static_cast<const btBoxShape&>(part), pose, ground);
    btVector3 low, high;
    part.getAabb(pose, low, high);
    return boundsClear(low, high, ground);
}

}  // namespace

bool standsClearOf(const btCollisionObject& body, const Volume& ground) {
    const btCollisionShape& shape = *body.getCollisionShape();
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto seen = groundFrameOf(ground);
    if (!seen) return false;
    const auto& parts = static_cast<const btCompoundShape&>(shape);
    for (int index = 0; index < parts.getNumChildShapes(); ++index) {
        const btTransform pose = body.getWorldTransform() * parts.getChildTransform(index);
        if (!partClears(*parts.getChildShape(index), pose, *seen)) return false;
    }
    return true;
}

bool passesClearOf(const btDbvtVolume& way, const Volume& ground) {
    const auto seen = groundFrameOf(ground);
    return seen && boundsClear(way.Mins(), way.Maxs(), *seen);
}

}  // namespace engine
