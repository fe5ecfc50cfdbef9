#include "engine/physics/simulation/ground_leap.h"

#include "engine/physics/simulation/box_faces.h"
#include "engine/physics/simulation/ground_frame.h"

namespace engine {
namespace {

// Whether the way of a corner from `from` to `to`, in the ground's own space, keeps it less than
// `depth` below the ground. The ground is flat between the lines of its cells and their diagonals,
// so it is enough to look where the way crosses those, and at its ends. Measured straight down,
// the depth is never less than across the ground.
bool staysShallow(const btVector3& from, const btVector3& to, const GroundFrame& ground,
                  float depth) {
    const HeightField& heights = ground.heights;
    const float edge = heights.size() / 2;
    const auto deepAt = [&](float along) {
        const btVector3 point = from.lerp(to, along);
        if (std::abs(point.x()) > edge || std::abs(point.z()) > edge) return false;
        const float below = heights.heightAt({point.x(), point.z()}) - point.y();
        return below * ground.scale.y() > depth;
    };
    if (deepAt(0) || deepAt(1)) return false;
    const auto cell = [&](const btVector3& point) {
        return btVector3(onGrid(heights, point.x()), 0, onGrid(heights, point.z()));
    };
    const btVector3 start = cell(from), end = cell(to);
    const auto crossings = [&](float first, float last) {
        const float step = last - first;
        if (step == 0) return true;
        for (float line = std::ceil(std::min(first, last)); line <= std::max(first, last); ++line) {
            if (deepAt((line - first) / step)) return false;
        }
        return true;
    };
    return crossings(start.x(), end.x()) && crossings(start.z(), end.z()) &&
           crossings(start.x() + start.z(), end.x() + end.z());
}

// Whether a point of the ground, on its way from `from` to `to` in the box's own space, comes more
// than `depth` above the box's lowest face while it is over that face: as the ground is flat
// between its points, that is where it could pass through the box between its corners.
bool risesThroughFace(const btVector3& from, const btVector3& to, const btVector3& half,
                      LowestFace face, float depth) {
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis == face.axis) continue;
        const float along = to[axis] - from[axis];
        if (along == 0) {
            if (std::abs(from[axis]) > half[axis]) return false;
            continue;
        }
        const float first = (-half[axis] - from[axis]) / along;
        const float second = (half[axis] - from[axis]) / along;
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    if (enters > leaves) return false;
    const auto gap = [&](float along) {
        return face.side * from.lerp(to, along)[face.axis] - half[face.axis];
    };
    return std::min(gap(enters), gap(leaves)) < -depth;
}

// Whether a box that leapt by `leap` to `pose` ends less than `depth` into the ground at each
// corner and under its lowest face, with no point of the ground passing deeper through it on the
// way.
bool endsShallow(const btBoxShape& box, const btTransform& pose, const btVector3& leap,
                 const GroundFrame& ground, float depth) {
    const btVector3& half = box.getHalfExtentsWithMargin();
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int index = 0; index < 8; ++index) {
        const btVector3 corner = pose(cornerOf(half, index));
        const btVector3 from = ground.ownPoint(corner - leap), to = ground.ownPoint(corner);
        if (!staysShallow(from, to, ground, depth)) return false;
        low.setMin(from);
        low.setMin(to);
        high.setMax(from);
        high.setMax(to);
    }
    const LowestFace face = lowestFace(pose.getBasis());
    const int across = (face.axis + 1) % 3, along = (face.axis + 2) % 3;
    const auto faceCorner = [&](int index) {
        btVector3 corner = half;
        corner[face.axis] *= face.side;
        corner[across] *= index == 1 || index == 2 ? 1 : -1;
        corner[along] *= index >= 2 ? 1 : -1;
        return ground.ownPoint(pose(corner));
    };
    for (int index = 0; index < 4; ++index) {
        if (!staysShallow(faceCorner(index), faceCorner((index + 1) % 4), ground, depth))
            return false;
    }
    // The ground's points, seen from the box, go the other way.
    const btVector3 back = leap * pose.getBasis();
    const GridSpan columns = pointsAcross(ground.heights, low.x(), high.x());
    const GridSpan rows = pointsAcross(ground.heights, low.z(), high.z());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const btVector3 to = pose.invXform(ground.worldPoint(column, row));
            if (risesThroughFace(to + back, to, half, face, depth)) return false;
        }
    }
    return true;
}

}  // namespace

bool leapEndsShallowIn(const Volume& box, const Volume& ground) {
    const auto frame = groundFrameOf(ground);
    if (!frame || !box.leap || box.shape().getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    return endsShallow(static_cast<const btBoxShape&>(box.shape()), box.pose(), *box.leap, *frame,
                       box.halfThickness);
}

}  // namespace engine
