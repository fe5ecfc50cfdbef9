// Where a height field's own points stand in the world, for the tests that read its heights
// directly instead of asking Bullet for its triangles.
#pragma once

#include <cmath>
#include <optional>

#include "engine/geometry/height_field.h"
#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/volume.h"

namespace engine {

// The ground's points p stand at frame * (scale * (p + centre)), where p is a point of `heights`.
struct GroundFrame {
    const HeightField& heights;
    btTransform frame;
    btVector3 scale;
    btVector3 centre;

    btVector3 ownPoint(const btVector3& world) const {
        return frame.invXform(world) / scale - centre;
    }
    btVector3 worldPoint(int column, int row) const {
        return frame(scale * (toBullet(heights.pointAt(column, row)) + centre));
    }
};

// Of columns or rows of the ground's grid, both ends included.
struct GridSpan {
    int first;
    int last;
};

// Where a place along one of the ground's own axes lies on its grid, in cells from its edge.
inline float onGrid(const HeightField& heights, float along) {
    return (along + heights.size() / 2) / heights.cellSize();
}

// The cells that hold any of `low` to `high` along one of the ground's own axes.
inline GridSpan cellsAcross(const HeightField& heights, float low, float high) {
    return {std::max(0, static_cast<int>(std::floor(onGrid(heights, low)))),
            std::min(heights.cellsPerSide(), static_cast<int>(std::ceil(onGrid(heights, high))))};
}

// The ground's points from `low` to `high` along one of its own axes.
inline GridSpan pointsAcross(const HeightField& heights, float low, float high) {
    return {std::max(0, static_cast<int>(std::ceil(onGrid(heights, low)))),
            std::min(heights.cellsPerSide(), static_cast<int>(std::floor(onGrid(heights, high))))};
}

// None for a volume that is no height field, or one squashed flat.
inline std::optional<GroundFrame> groundFrameOf(const Volume& volume) {
    const auto* field = std::get_if<HeightFieldShape>(&volume.collider.def().shape);
    if (!field || glm::any(glm::lessThanEqual(volume.builtScale, Vec3(0)))) return {};
    return GroundFrame{.heights = *field->field,
                       .frame = shifted(volume.pose(), -volume.built.offset),
                       .scale = toBullet(volume.builtScale),
                       .centre = toBullet(volume.collider.def().centre)};
}

}  // namespace engine
