/*
 * Builds a grid of heights once, then cuts it anew for each view by halving right triangles. The
 * constructor measures every point that can halve a side, from the finest level to the coarsest,
 * so that each point's error and radius already include those of its dependants. `write` starts a
 * `Cutter` on two triangles, and its recursion needs only the middle of a long side to drop, keep
 * or halve a triangle. `write` leaves the grid unchanged.
 */
#include "engine/render/terrain/ground_mesher.h"

#include <bit>

namespace engine {

class GroundMesher::Cutter {
public:
    struct Corner {
        GridPoint point;
        std::uint32_t vertex;
    };

    // The view's height is linear in distance, so two samples describe it. In perspective the part
    // at the eye is 0; in an orthographic view the part per metre is 0.
    Cutter(const GroundMesher& ground, Mesh& mesh, const View& view, float tolerance)
        : ground_(ground),
          mesh_(mesh),
          view_(view),
          errorAtEye_(tolerance * view.heightAt(0)),
          errorPerMetre_(tolerance * view.heightAt(1) - errorAtEye_) {}

    Corner addCorner(GridPoint point) {
        const Vec2 share = Vec2(point) / static_cast<float>(ground_.cells_);
        return {point,
                mesh_.addVertex({ground_.positionOf(point), worldUp, {share.x, 1 - share.y}})};
    }

    // The corners run clockwise from above, starting at the right angle.
    void cut(Corner apex, Corner left, Corner right) {
        // An odd sum has no grid point at its half: from (0, 0) to (2, 2) the middle is (1, 1),
        // but from (0, 0) to (1, 1) there is none, and the triangle is the finest.
        const GridPoint sum = left.point + right.point;
        const bool halvable = sum.x % 2 == 0 && sum.y % 2 == 0;
        // The radius encloses the triangle's corners and all finer points below it, so nothing in
        // view is lost with it.
        if (halvable && !inView(sum / 2)) return;
        if (!halvable || !wanted(sum / 2))
            return mesh_.addTriangle(apex.vertex, left.vertex, right.vertex);

        const Corner middle = addCorner(sum / 2);
        // Positive when the eye lies on the left corner's side of the middle. Both halves keep the
        // clockwise order, with their right angle at the middle.
        const bool leftIsNearer = dot(ground_.mapPointOf(middle.point) - onMap(view_.eye()),
                                      Vec2(right.point - left.point)) > 0;
        if (leftIsNearer) cut(middle, apex, left);
        cut(middle, right, apex);
        if (!leftIsNearer) cut(middle, apex, left);
    }

private:
    const Point& at(GridPoint point) const { return ground_.points_[ground_.indexOf(point)]; }

    bool inView(GridPoint point) const {
        return view_.sees(ground_.positionOf(point), at(point).radius);
    }

    bool wanted(GridPoint point) const {
        // The gap is to the nearest spot of the point's sphere. Inside the sphere it would be
        // negative, so one cell is the least.
        const float gap = distance(ground_.positionOf(point), view_.eye()) - at(point).radius;
        return at(point).error > errorAtEye_ + errorPerMetre_ * std::max(gap, ground_.cellSize_);
    }

    const GroundMesher& ground_;
    Mesh& mesh_;
    const View& view_;
    float errorAtEye_;
    float errorPerMetre_;
};

// A field of 1000 cells a side gets 1024 here, since halving must come out even down to single
// cells. `cells_` must be initialised first, as `indexOf` reads it.
GroundMesher::GroundMesher(const HeightField& field)
    : cells_(static_cast<int>(std::bit_ceil(static_cast<unsigned>(field.cellsPerSide())))),
      size_(field.size()),
      cellSize_(size_ / static_cast<float>(cells_)),
      points_(indexOf({cells_, cells_}) + 1) {
    for (int row = 0; row <= cells_; ++row)
        for (int column = 0; column <= cells_; ++column)
            points_[indexOf({column, row})].height = field.heightAt(mapPointOf({column, row}));
    for (int step = 1; step < cells_; step *= 2) measureLevel(step);
}

void GroundMesher::write(Mesh& mesh, const View& view, float tolerance) const {
    Cutter cutter(*this, mesh, view, tolerance);
    Cutter::Corner nearApex = cutter.addCorner({0, cells_});
    Cutter::Corner farApex = cutter.addCorner({cells_, 0});
    Cutter::Corner left = cutter.addCorner({cells_, cells_});
    Cutter::Corner right = cutter.addCorner({0, 0});
    // The long side shared by both triangles is the line x = z, so this comparison finds the eye's
    // side. Swapping left and right along with the apexes keeps the triangles clockwise.
    if (view.eye().x > view.eye().z) {
        std::swap(nearApex, farApex);
        std::swap(left, right);
    }
    cutter.cut(nearApex, left, right);
    cutter.cut(farApex, right, left);
}

// Of the squares that are two steps wide: first the middles of their sides, then their centres.
void GroundMesher::measureLevel(int step) {
    const int width = 2 * step;
    for (int line = 0; line <= cells_; line += width)
        for (int middle = step; middle < cells_; middle += width) {
            measure({middle, line}, {step, 0});
            measure({line, middle}, {0, step});
        }
    for (int y = step; y < cells_; y += width)
        for (int x = step; x < cells_; x += width) {
            // Diagonals alternate like a chequerboard, so the four squares around a coarser centre
            // all have theirs ending in it.
            const bool diagonalRises = (x / width + y / width) % 2 == 0;
            measure({x, y}, {step, diagonalRises ? step : -step});
        }
}

// The point halves the side from `point - alongSide` to `point + alongSide`.
void GroundMesher::measure(GridPoint point, GridPoint alongSide) {
    Point& own = points_[indexOf(point)];
    const Vec3 position = positionOf(point);
    // With ends at 10 and 14 and the point at 15, leaving it out costs an error of 3.
    own.error = std::abs(own.height -
                         (positionOf(point - alongSide).y + positionOf(point + alongSide).y) / 2);

    GridPoint toCorner = alongSide;
    for (int side = 0; side < 4; ++side) {
        const GridPoint toNextCorner(-toCorner.y, toCorner.x), sum = toCorner + toNextCorner;
        if (contains(point + toCorner))
            own.radius = std::max(own.radius, distance(position, positionOf(point + toCorner)));
        // Quarter turns visit four corners and, between them, four dependants. At step 1 a side's
        // middle has an odd sum and no dependants; on the field's border some fall outside.
        if (const GridPoint finer = point + sum / 2; sum.x % 2 == 0 && contains(finer)) {
            const Point& dependant = points_[indexOf(finer)];
            own.error = std::max(own.error, dependant.error);
            own.radius =
                std::max(own.radius, distance(position, positionOf(finer)) + dependant.radius);
        }
        toCorner = toNextCorner;
    }
}

bool GroundMesher::contains(GridPoint point) const {
    return point.x >= 0 && point.y >= 0 && point.x <= cells_ && point.y <= cells_;
}

}  // namespace engine
