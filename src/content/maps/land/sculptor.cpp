/*
 * Keeps the ground as a grid of heights and rewrites it step by step. The constructor fills it
 * from a function of position; later calls read the heights left by earlier ones and blend new
 * ones in. reshape goes over the whole grid in threads, while visit limits the work for a plot to
 * the grid points in its box. finish moves the grid out, so it has to come last.
 */
#include "content/maps/land/sculptor.h"

#include "content/maps/land/in_parallel.h"
#include "content/maps/map.h"

namespace content {
namespace {

constexpr int cellsPerSide = 512;

// Cuts each road at its bridges, so that the ground below them is left alone. Several bridge
// points in a row start just one new stretch. A road that ends on a bridge leaves an empty path
// behind, which reshapeAlong passes over.
std::vector<Path> stretchesOnGround(const RoadGraph& graph) {
    std::vector<Path> stretches;
    for (const Road& road : graph.roads()) {
        stretches.emplace_back();
        for (const Vec3 point : road.centre) {
            if (!graph.isOnBridge(point)) {
                stretches.back().push_back(point);
            } else if (!stretches.back().empty()) {
                stretches.emplace_back();
            }
        }
    }
    return stretches;
}

}  // namespace

Sculptor::Sculptor(const std::function<float(Vec2)>& naturalHeight)
    : field_(cellsPerSide, mapSide) {
    reshape([&](Vec2 point, float) { return naturalHeight(point); });
}

void Sculptor::visit(const Plot& plot, auto action) {
    const auto cellOf = [&](Vec2 point) {
        // Clamped, so a plot that overhangs the map's edge stays within the grid. The box also
        // holds points outside the plot, so actions have to go by distance themselves.
        return glm::clamp(glm::ivec2((point + mapSide / 2) / field_.cellSize()), 0, cellsPerSide);
    };
    const glm::ivec2 low = cellOf(plot.centre().spot() - plot.reach());
    const glm::ivec2 high = cellOf(plot.centre().spot() + plot.reach());
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            action(column, row, Vec2(column, row) * field_.cellSize() - mapSide / 2);
        }
    }
}

void Sculptor::reshape(const std::function<float(Vec2, float)>& newHeight) {
    inParallel(field_.pointsPerSide(), [&](int row) {
        for (int column = 0; column < field_.pointsPerSide(); ++column) {
            const Vec3 point = field_.pointAt(column, row);
            field_.set(column, row, newHeight(onMap(point), point.y));
        }
    });
}

void Sculptor::level(const Plot& plot, float bank) {
    visit(plot.grown(bank), [&](int column, int row, Vec2 point) {
        // 0 on the plot and 1 beyond the bank, where points keep their height. With a bank of 20,
        // a point 10 metres out gets the mean of both heights.
        const float untouched = smoothStep(0, bank, plot.distanceTo(point));
        field_.set(column, row, lerp(plot.centre().position.y, field_.at(column, row), untouched));
    });
}

void Sculptor::reshapeAlong(const std::vector<Path>& paths, float reach,
                            const std::function<float(float, float, float)>& newHeight) {
    struct Nearest {
        float gap, height;
    };
    const int side = field_.pointsPerSide();
    // Starting at the reach lets only closer segments win, and marks the points that none came
    // near.
    std::vector<Nearest> nearest(field_.heights().size(), {reach, 0});
    for (const Path& path : paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 from = onMap(path[i - 1]), step = onMap(path[i]) - from;
            visit(Plot::strip(path[i - 1], path[i], 2 * reach),
                  [&](int column, int row, Vec2 point) {
                      // Clamped to the segment, so past its ends the gap is measured to the end
                      // point. Successive points must differ when seen from above, or this divides
                      // by 0.
                      const float fraction = clamp01(dot(point - from, step) / dot(step, step));
                      const float gap = distance(point, from + step * fraction);
                      Nearest& best = nearest[row * side + column];
                      if (gap < best.gap) best = {gap, lerp(path[i - 1].y, path[i].y, fraction)};
                  });
        }
    }
    // Heights are written only once all paths are measured, so a point where segments overlap is
    // reshaped once, from the old ground.
    for (int index = 0; index < side * side; ++index) {
        const auto [gap, height] = nearest[index];
        if (gap < reach)
            field_.set(index % side, index / side, newHeight(gap, height, field_.heights()[index]));
    }
}

void Sculptor::bed(const RoadGraph& roads, float bank) {
    // Wide enough that every cell under the road is level.
    constexpr float halfWidth = 14;
    reshapeAlong(
        stretchesOnGround(roads), halfWidth + bank, [&](float gap, float road, float height) {
            // With a bank of 10, the ground is level up to 14 metres from the middle, halfway back
            // to its old height at 19, and untouched from 24.
            return lerp(road - roadThickness, height, smoothStep(0, bank, gap - halfWidth));
        });
}

}  // namespace content
