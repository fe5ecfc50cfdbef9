#include "engine/physics/simulation/footing.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/simulation/convert.h"

namespace engine {
namespace {

template <class Triangle>
struct Gatherer : btTriangleCallback {
    explicit Gatherer(std::vector<Triangle>& triangles) : triangles(triangles) {}

    void processTriangle(btVector3* corners, int, int) override {
        Triangle& triangle = triangles.emplace_back();
        std::copy_n(corners, 3, triangle.corners);
        triangle.low = triangle.high = corners[0];
        for (const int corner : {1, 2}) {
            triangle.low.setMin(corners[corner]);
            triangle.high.setMax(corners[corner]);
        }
    }

    std::vector<Triangle>& triangles;
};

// Bullet's own test of a ray on a triangle, kept as Bullet keeps it when it walks a whole surface.
struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int, int) override {
        normal = normalLocal;
        found = true;
        return fraction;
    }

    btVector3 normal{0, 1, 0};
    bool found = false;
};

}  // namespace

void Footing::beginStep() {
    bodies_.clear();
    gathered_ = false;
}

bool Footing::keepsScenery(const btDbvtVolume& reach, const Sight& sight) const {
    return region_ && sight == sight_ && region_->Contain(reach);
}

void Footing::beginScenery(const btDbvtVolume& region, const Sight& sight) {
    scenery_.clear();
    triangles_.clear();
    region_ = region;
    sight_ = sight;
}

void Footing::addScenery(Volume& volume) {
    Surface surface{.volume = &volume};
    if (volume.shape().isConcave()) {
        btVector3 low, high;
        btTransformAabb(region_->Mins(), region_->Maxs(), 0, volume.pose().inverse(), low, high);
        surface.firstTriangle = triangles_.size();
        Gatherer gatherer(triangles_);
        static_cast<const btConcaveShape&>(volume.shape())
            .processAllTriangles(&gatherer, low, high);
        surface.endTriangle = triangles_.size();
        if (surface.firstTriangle == surface.endTriangle) return;
    }
    scenery_.push_back(surface);
}

// Scenery before bodies, which settles a tie between the two, should a ray meet both at once.
std::optional<Hit> Footing::nearestHit(const Ray& ray) const {
    const btDbvtVolume reach = reachOf(ray);
    std::optional<Hit> nearest;
    const auto consider = [&](const std::optional<Hit>& hit) {
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };
    for (const Surface& surface : scenery_) {
        Volume& volume = *surface.volume;
        if (!Intersect(reach, volume.bounds)) continue;
        consider(volume.shape().isConcave() ? hitOnSurface(ray, surface) : volume.hitBy(ray));
    }
    for (Volume* body : bodies_) {
        if (Intersect(reach, body->bounds)) consider(body->hitBy(ray));
    }
    return nearest;
}

// As a ray on the whole surface, in its own axes, but on the gathered triangles alone.
std::optional<Hit> Footing::hitOnSurface(const Ray& ray, const Surface& surface) const {
    const btVector3 from = toBullet(ray.from), to = toBullet(ray.from + ray.direction * ray.length);
    const btTransform& pose = surface.volume->pose();
    const btTransform toOwn = pose.inverse();
    NearestTriangle nearest(toOwn * from, toOwn * to);
    btVector3 low = nearest.m_from, high = nearest.m_from;
    low.setMin(nearest.m_to);
    high.setMax(nearest.m_to);
    for (std::size_t index = surface.firstTriangle; index < surface.endTriangle; ++index) {
        const Triangle& triangle = triangles_[index];
        if (!TestAabbAgainstAabb2(low, high, triangle.low, triangle.high)) continue;
        btVector3 corners[] = {triangle.corners[0], triangle.corners[1], triangle.corners[2]};
        nearest.processTriangle(corners, 0, 0);
    }
    if (!nearest.found) return {};
    btVector3 point;
    point.setInterpolate3(from, to, nearest.m_hitFraction);
    return Hit{.collider = &surface.volume->collider,
               .point = fromBullet(point),
               .normal = unit(fromBullet(pose.getBasis() * nearest.normal)),
               .distance = nearest.m_hitFraction * ray.length};
}

}  // namespace engine
