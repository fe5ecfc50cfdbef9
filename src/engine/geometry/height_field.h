// The ground as a square grid of heights in metres, centred on the origin. Columns run along x and
// rows along z. Each cell is two flat triangles, split from its (+x, -z) to its (-x, +z) corner;
// collision and heightAt agree on that, and drawing follows within its tolerance.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

class HeightField {
public:
    HeightField(int cellsPerSide, float size);

    int cellsPerSide() const { return cells_; }
    int pointsPerSide() const { return cells_ + 1; }
    float size() const { return size_; }
    float cellSize() const { return size_ / static_cast<float>(cells_); }

    // Beyond the edge, the edge's height.
    float at(int column, int row) const { return heights_[indexOf(column, row)]; }
    void set(int column, int row, float height) { heights_[indexOf(column, row)] = height; }
    // Inline, as the tests of bodies against the ground ask for dozens in every step.
    Vec3 pointAt(int column, int row) const {
        return atHeight(Vec2(column, row) * cellSize() - size_ / 2, at(column, row));
    }

    // Row by row.
    const std::vector<float>& heights() const { return heights_; }

    float heightAt(Vec2 point) const;

    // Smoothed over a cell, as for lighting.
    Vec3 normalAt(Vec2 point) const;

private:
    std::size_t indexOf(int column, int row) const {
        return static_cast<std::size_t>(std::clamp(row, 0, cells_) * pointsPerSide() +
                                        std::clamp(column, 0, cells_));
    }

    int cells_;
    float size_;
    std::vector<float> heights_;
};

}  // namespace engine
