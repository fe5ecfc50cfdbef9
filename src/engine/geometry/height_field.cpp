/*
 * Finds the height and normal at any point by blending the grid's stored heights.
 */
#include "engine/geometry/height_field.h"

namespace engine {

HeightField::HeightField(int cellsPerSide, float size)
    : cells_(cellsPerSide),
      size_(size),
      heights_(static_cast<std::size_t>(pointsPerSide() * pointsPerSide())) {}

float HeightField::heightAt(Vec2 point) const {
    // A point beyond the edge is moved onto it. On the far edge the column is cells_ and inCell.x
    // is 0, so the clamped neighbour carries no weight.
    const Vec2 grid = glm::clamp((point + size_ / 2) / cellSize(), Vec2(0), Vec2(cells_));
    const int column = static_cast<int>(grid.x), row = static_cast<int>(grid.y);
    const Vec2 inCell = grid - Vec2(column, row);
    const float east = at(column + 1, row), north = at(column, row + 1);
    // Picks the triangle. With heights corner 1, east 2 and north 3, (0.25, 0.25) gives 1 + 0.25 +
    // 0.5 = 1.75.
    if (inCell.x + inCell.y <= 1) {
        const float corner = at(column, row);
        return corner + (east - corner) * inCell.x + (north - corner) * inCell.y;
    }
    const float corner = at(column + 1, row + 1);
    return corner + (north - corner) * (1 - inCell.x) + (east - corner) * (1 - inCell.y);
}

Vec3 HeightField::normalAt(Vec2 point) const {
    const Vec2 east(cellSize(), 0), north(0, cellSize());
    return unit(Vec3(heightAt(point - east) - heightAt(point + east), 2 * cellSize(),
                     heightAt(point - north) - heightAt(point + north)));
}

}  // namespace engine
