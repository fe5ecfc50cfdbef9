/*
 * Keeps a collider's Bullet shape placed in the world and casts rays and sweeps against it. hitBy
 * sends a ray at a box through the slab arithmetic here and at other shapes through Bullet's own
 * tests, and both give the same kind of Hit. build has to come first, because moveTo, the bounds
 * and the casts all read the shape it makes; moveTo then sets the pose and bounds that the queries
 * rely on.
 */
#include "engine/physics/simulation/volume.h"

#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/ground_clearance.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

const btBoxShape* asBox(const btCollisionShape& shape) {
    const bool isBox = shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
    return isBox ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

// Bullet's iterative cast is too coarse for a box the size of a sea. A sphere is taken to meet a
// box that has grown by its radius, which is a little early at the edges.
std::optional<Hit> castAtBox(const Ray& ray, const btBoxShape& box, const btTransform& pose) {
    const Vec3 half = fromBullet(box.getHalfExtentsWithMargin()) + ray.radius;
    const Vec3 from = fromBullet(pose.invXform(toBullet(ray.from)));
    // With the vector on the left, Bullet multiplies by the transposed basis, which turns the
    // direction back into the box's frame. A rotation keeps lengths, so distances found there hold
    // in the world too.
    const Vec3 direction = fromBullet(toBullet(ray.direction) * pose.getBasis());
    // The ray is inside the box between the last near side it crosses and the first far side. With
    // half width 1, a start at x = -5 and direction +x, it enters at 4 and leaves at 6; a ray of
    // length 3 has leaves at 3, so it misses.
    float enters = -INFINITY, leaves = ray.length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of sides never crosses them, and dividing by its zero would
        // spoil the limits. It misses if it starts outside them, and otherwise they set no limit.
        if (direction[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const float side = sign(direction[axis]) * half[axis];
        const float nearSide = (-side - from[axis]) / direction[axis];
        if (nearSide > enters) face = axis;
        enters = std::max(enters, nearSide);
        leaves = std::min(leaves, (side - from[axis]) / direction[axis]);
    }
    // A negative entry means that the box lies behind the start or already holds it; neither is a
    // hit.
    if (enters < 0 || enters > leaves) return {};
    const Vec3 normal = fromBullet(pose.getBasis().getColumn(face)) * -sign(direction[face]);
    // The ray gives the sphere's centre at the touch, and the surface point lies one radius
    // further in, against the normal.
    return Hit{.point = ray.from + ray.direction * enters - normal * ray.radius,
               .normal = normal,
               .distance = enters};
}

// What Bullet's closest-hit callbacks found, for rays and sweeps alike, as a fraction of the way.
template <class Result>
std::optional<Hit> hitOf(const Result& result) {
    if (!result.hasHit()) return {};
    return Hit{.point = fromBullet(result.m_hitPointWorld),
               .normal = unit(fromBullet(result.m_hitNormalWorld)),
               .distance = result.m_closestHitFraction};
}

std::optional<Hit> castLine(const btVector3& from, const btVector3& to, Volume& target) {
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // This tests the one object directly, so it need not belong to a Bullet collision world.
    btCollisionWorld::rayTestSingle(shiftBy(from), shiftBy(to), &target.placed, &target.shape(),
                                    target.pose(), result);
    return hitOf(result);
}

std::optional<Hit> castShape(const btConvexShape& shape, const btTransform& from,
                             const btTransform& to, Volume& target) {
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&shape, from, to, &target.placed, &target.shape(),
                                        target.pose(), result, 0);
    return hitOf(result);
}

// Bullet sweeps a sphere against every triangle of the ground under the sweep's bounds, which for a
// camera's sight line high over a slope are many, and mostly far below it.
std::optional<Hit> castAtAnyShape(const Ray& ray, Volume& target) {
    const btVector3 from = toBullet(ray.from), to = toBullet(ray.from + ray.direction * ray.length);
    // As with a box, a start inside a sphere is no hit.
    if (target.encloses(from)) return {};
    if (ray.radius > 0 && passesClearOf(reachOf(ray), target)) return {};
    auto hit = ray.radius > 0
                   ? castShape(btSphereShape(ray.radius), shiftBy(from), shiftBy(to), target)
                   : castLine(from, to, target);
    // Bullet's fraction becomes a length: 0.25 of a ray 40 long is 10.
    if (hit) hit->distance *= ray.length;
    return hit;
}

}  // namespace

btDbvtVolume reachOf(const Ray& ray) {
    const btVector3 ends[] = {toBullet(ray.from), toBullet(ray.from + ray.direction * ray.length)};
    btDbvtVolume reach = btDbvtVolume::FromPoints(ends, 2);
    reach.Expand(toBullet(Vec3(ray.radius)));
    return reach;
}

bool Volume::isBuiltFor(Vec3 scale, bool convex) const {
    constexpr float sameScaleWithin = 1e-3f;
    // The comparison is with the scale of the last build, so a slow drift in small steps still
    // adds up to a rebuild.
    if (!built.shape || distance(scale, builtScale) > sameScaleWithin) return false;
    // Only a mesh can be built either way; for other shapes the wish for a convex one changes
    // nothing.
    return !std::holds_alternative<MeshShape>(collider.def().shape) || shape().isConvex() == convex;
}

void Volume::build(Vec3 scale, bool convex) {
    built = buildShape(collider.def(), scale, convex);
    builtScale = scale;
    // The shape holds this address, so the volume must stay where it is in memory.
    shape().setUserPointer(this);
    placed.setCollisionShape(&shape());

    btVector3 low, high;
    shape().getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    // Measured without rotation, so it belongs to the shape and not to its pose: bounds of 4 by 1
    // by 2 give 0.5.
    halfThickness = size[size.minAxis()] / 2;
}

// This renews the volume's own bounds but not its leaf in a tree, which follows only when
// VolumeTree::place is called.
void Volume::moveTo(const Pose& objectPose) {
    placed.setWorldTransform(shifted(toBullet(objectPose), built.offset));
    shape().getAabb(pose(), bounds.tMins(), bounds.tMaxs());
}

btDbvtVolume Volume::sweptBounds() const {
    btDbvtVolume swept = bounds;
    // The bounds are those at the end of the leap, so they are stretched backwards only: 10 to 11
    // after a leap of +4 becomes 6 to 11.
    if (leap) swept.SignedExpand(-*leap);
    return swept;
}

bool Volume::encloses(const btVector3& point) const {
    const btVector3 own = pose().invXform(point);
    if (const btBoxShape* box = asBox(shape())) {
        const btVector3 beyond = own.absolute() - box->getHalfExtentsWithMargin();
        // The largest excess decides, so the point must be inside on all three axes; one on the
        // surface is not enclosed.
        return beyond[beyond.maxAxis()] < 0;
    }
    return shape().getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
           own.length() < static_cast<const btSphereShape&>(shape()).getRadius();
}

std::optional<Hit> Volume::hitBy(const Ray& ray) {
    const btBoxShape* box = asBox(shape());
    auto hit = box ? castAtBox(ray, *box, pose()) : castAtAnyShape(ray, *this);
    if (hit) hit->collider = &collider;
    return hit;
}

std::optional<Hit> Volume::leapsInto(Volume& other) const {
    if (!leap) return {};
    // The volume must already stand at the end of its leap, as the sweep starts from there moved
    // back. The cast is unchecked, so only a volume with a convex shape may have a leap.
    return castShape(static_cast<btConvexShape&>(shape()), shiftBy(-*leap) * pose(), pose(), other);
}

}  // namespace engine
