/*
 * Rays are answered from lists gathered beforehand. Scenery goes into one list of surfaces, and
 * the triangles of concave ones into a shared array, where each surface holds a range of indexes.
 * Height fields whose triangles prove to form a regular grid also get a column count, which later
 * narrows a ray to a few cells. The region must be set by beginScenery before addScenery reads it.
 * Volumes are held by plain pointer, so they must outlive their place in the lists.
 */
#include "engine/physics/simulation/footing.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/simulation/convert.h"

namespace engine {
namespace {

// A template because Triangle and Place are private to Footing and cannot be named here; both are
// deduced from the constructor's arguments.
template <class Triangle, class Place>
struct Gatherer : btTriangleCallback {
    Gatherer(std::vector<Triangle>& triangles, std::vector<Place>& places)
        : triangles(triangles), places(places) {}

    // Adds one triangle and one place per call. The places start afresh with each surface while
    // the triangles pile up, so place n belongs to the surface's firstTriangle + n.
    void processTriangle(btVector3* corners, int part, int row) override {
        Triangle& triangle = triangles.emplace_back();
        std::copy_n(corners, 3, triangle.corners);
        triangle.low = triangle.high = corners[0];
        for (const int corner : {1, 2}) {
            triangle.low.setMin(corners[corner]);
            triangle.high.setMax(corners[corner]);
        }
        places.push_back({.part = part, .row = row});
    }

    std::vector<Triangle>& triangles;
    std::vector<Place>& places;
};

// Of `count` spans that follow one another upwards, those that meet `low` to `high`, as a first
// and an end. `spanOf` gives a span's lowest and highest value.
template <class SpanOf>
std::pair<std::size_t, std::size_t> spansMeeting(std::size_t count, float low, float high,
                                                 const SpanOf& spanOf) {
    // Both ends count as meeting: of the spans 0 to 2, 2 to 4 and 4 to 6, a search from 2 to 3
    // gives {0, 2}, the first two. When none meets, first equals end and the caller's loop does
    // nothing.
    std::size_t first = 0;
    while (first < count && spanOf(first).second < low) ++first;
    std::size_t end = first;
    while (end < count && spanOf(end).first <= high) ++end;
    return {first, end};
}

// Bullet's own test of a ray on a triangle, kept as Bullet keeps it when it walks a whole surface.
struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int, int) override {
        normal = normalLocal;
        found = true;
        // Becomes the new m_hitFraction, so a later triangle is reported only if it is strictly
        // nearer, and the earlier one wins a tie.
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
    // The region is empty until scenery is first gathered, so the first question is answered with
    // no.
    return region_ && sight == sight_ && region_->Contain(reach);
}

void Footing::beginScenery(const btDbvtVolume& region, const Sight& sight) {
    scenery_.clear();
    // Goes together with the surfaces, whose ranges point into it.
    triangles_.clear();
    region_ = region;
    sight_ = sight;
}

void Footing::addScenery(Volume& volume) {
    Surface surface{.volume = &volume};
    if (volume.shape().isConcave()) {
        btVector3 low, high;
        // Turned into the surface's axes, the region is boxed again, so the box may be larger than
        // the region but never misses a part of it.
        btTransformAabb(region_->Mins(), region_->Maxs(), 0, volume.pose().inverse(), low, high);
        // Kept as indexes, since the array may move in memory as later surfaces add to it.
        surface.firstTriangle = triangles_.size();
        places_.clear();
        Gatherer gatherer(triangles_, places_);
        static_cast<const btConcaveShape&>(volume.shape())
            .processAllTriangles(&gatherer, low, high);
        surface.endTriangle = triangles_.size();
        // This also spares columnsOfGrid an empty list of places, whose front it reads.
        if (surface.firstTriangle == surface.endTriangle) return;
        if (volume.isGround()) surface.columns = columnsOfGrid(surface);
    }
    scenery_.push_back(surface);
}

// Checks that the triangles came as a grid gives them, upwards along both axes, and that each spans
// its column's and its row's bounds across: then no triangle outside the cells under a ray can meet
// it. Zero when they do not.
std::size_t Footing::columnsOfGrid(const Surface& surface) const {
    const Place start = places_.front();
    const auto endOfFirstRow =
        std::ranges::find_if(places_, [&](Place place) { return place.row != start.row; });
    // At least 1, as the first place matches itself, so the divisions below are sound. With 3
    // columns and 2 rows of cells there are 12 triangles, 6 to a row, and the result is 3.
    const auto perRow = static_cast<std::size_t>(endOfFirstRow - places_.begin());
    if (start.part % 2 != 0 || perRow % 2 != 0 || places_.size() % perRow != 0) return 0;
    const auto triangle = [&](std::size_t index) -> const Triangle& {
        return triangles_[surface.firstTriangle + index];
    };
    for (std::size_t index = 0; index < places_.size(); ++index) {
        const std::size_t column = index % perRow, row = index / perRow;
        const bool inPlace = places_[index].part == start.part + static_cast<int>(column) &&
                             places_[index].row == start.row + static_cast<int>(row);
        // The first row's triangle stands for the whole column, and the row's first triangle for
        // the whole row. In the example, index 9 is column 3 of row 1, and is compared with
        // triangles 2 and 6. The bounds must be exactly equal; a mismatch only costs the shortcut.
        const Triangle& ofColumn = triangle(column / 2 * 2);
        const Triangle& ofRow = triangle(row * perRow);
        const bool spansCell = triangle(index).low.x() == ofColumn.low.x() &&
                               triangle(index).high.x() == ofColumn.high.x() &&
                               triangle(index).low.z() == ofRow.low.z() &&
                               triangle(index).high.z() == ofRow.high.z();
        // Both ends must rise strictly, because spansMeeting stops at the first span that fails
        // its test and would otherwise overlook later ones.
        const bool followsColumn =
            column < 2 || (ofColumn.low.x() > triangle(column - 2).low.x() &&
                           ofColumn.high.x() > triangle(column - 2).high.x());
        const bool followsRow = row == 0 || (ofRow.low.z() > triangle(index - perRow).low.z() &&
                                             ofRow.high.z() > triangle(index - perRow).high.z());
        if (!inPlace || !spansCell || !followsColumn || !followsRow) return 0;
    }
    return perRow / 2;
}

// In the order of the whole list, which settles ties as it would.
template <class Test>
void Footing::forEachInCellsUnder(const Surface& surface, const btVector3& low,
                                  const btVector3& high, const Test& test) const {
    const std::size_t first = surface.firstTriangle, perRow = surface.columns * 2;
    // Reading one triangle per column and one per row is enough, since columnsOfGrid found the
    // others to have the same bounds across.
    const auto [firstColumn, endColumn] =
        spansMeeting(surface.columns, low.x(), high.x(), [&](std::size_t column) {
            const Triangle& triangle = triangles_[first + column * 2];
            return std::pair(triangle.low.x(), triangle.high.x());
        });
    const auto [firstRow, endRow] = spansMeeting(
        (surface.endTriangle - first) / perRow, low.z(), high.z(), [&](std::size_t row) {
            const Triangle& triangle = triangles_[first + row * perRow];
            return std::pair(triangle.low.z(), triangle.high.z());
        });
    for (std::size_t row = firstRow; row < endRow; ++row) {
        const std::size_t ofRow = first + row * perRow;
        // Two triangles to a cell: with 6 to a row, row 1 and columns from 1 up to but not
        // including 2 give the indexes 8 and 9.
        for (std::size_t index = ofRow + firstColumn * 2; index < ofRow + endColumn * 2; ++index)
            test(index);
    }
}

// Scenery before bodies, which settles a tie between the two, should a ray meet both at once.
std::optional<Hit> Footing::nearestHit(const Ray& ray) const {
    const btDbvtVolume reach = reachOf(ray);
    std::optional<Hit> nearest;
    const auto consider = [&](const std::optional<Hit>& hit) {
        // Strictly nearer, so of two equal hits the one considered first stays.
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
    // The ray's bounds in the surface's own axes, to compare with those stored for each triangle.
    btVector3 low = nearest.m_from, high = nearest.m_from;
    low.setMin(nearest.m_to);
    high.setMax(nearest.m_to);
    const auto test = [&](std::size_t index) {
        const Triangle& triangle = triangles_[index];
        if (!TestAabbAgainstAabb2(low, high, triangle.low, triangle.high)) return;
        // Bullet's callback takes corners it could write to, while the gathered ones are const
        // here, so it gets a copy.
        btVector3 corners[] = {triangle.corners[0], triangle.corners[1], triangle.corners[2]};
        nearest.processTriangle(corners, 0, 0);
    };
    // No grid was found, as for a mesh, so the whole range is tried.
    if (surface.columns == 0) {
        for (std::size_t index = surface.firstTriangle; index < surface.endTriangle; ++index)
            test(index);
    } else {
        forEachInCellsUnder(surface, low, high, test);
    }
    if (!nearest.found) return {};
    btVector3 point;
    // A fraction along the ray is the same in both sets of axes, so the point is taken straight
    // from the world's ends. A ray of length 2 hit at 0.25 gives a distance of 0.5.
    point.setInterpolate3(from, to, nearest.m_hitFraction);
    return Hit{.collider = &surface.volume->collider,
               .point = fromBullet(point),
               .normal = unit(fromBullet(pose.getBasis() * nearest.normal)),
               .distance = nearest.m_hitFraction * ray.length};
}

}  // namespace engine
