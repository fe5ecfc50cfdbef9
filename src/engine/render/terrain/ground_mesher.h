// Cuts a height field into as few triangles as one view needs. The square starts as two right
// triangles, and a triangle is halved across its long side while the point that this adds is
// further from it than the eye would forgive. A point is only ever wanted when all that it depends
// on are wanted too, so neighbours always agree and the ground has no cracks.
#pragma once

#include "engine/geometry/height_field.h"
#include "engine/geometry/mesh.h"
#include "engine/render/view.h"

namespace engine {

class GroundMesher {
public:
    explicit GroundMesher(const HeightField& field);

    // Adds the ground in view, nearest first, with texture coordinates from (0, 0) at the
    // north-west corner (-x, +z) to (1, 1). `tolerance` is a height error in fractions of the
    // view's height.
    void write(Mesh& mesh, const View& view, float tolerance) const;

private:
    using GridPoint = glm::ivec2;
    class Cutter;

    // The error and the radius cover those of all the finer points that depend on this one.
    struct Point {
        float height = 0;
        float error = 0;
        float radius = 0;
    };

    void measureLevel(int step);
    void measure(GridPoint point, GridPoint alongSide);

    bool contains(GridPoint point) const;
    std::size_t indexOf(GridPoint point) const {
        return static_cast<std::size_t>(point.y * (cells_ + 1) + point.x);
    }
    Vec2 mapPointOf(GridPoint point) const { return Vec2(point) * cellSize_ - size_ / 2; }
    Vec3 positionOf(GridPoint point) const {
        return atHeight(mapPointOf(point), points_[indexOf(point)].height);
    }

    int cells_;  // a power of two
    float size_;
    float cellSize_;
    std::vector<Point> points_;
};

}  // namespace engine
