// Shapes a map's ground: first as nature made it, then to fit what is built on it. Later steps win
// over earlier ones.
#pragma once

#include <functional>
#include <memory>

#include "content/maps/land/plot.h"
#include "content/maps/roads/road_graph.h"
#include "engine/geometry/height_field.h"

namespace content {

class Sculptor {
public:
    // The ground lies this far below a road's surface.
    static constexpr float roadThickness = 0.05f;

    explicit Sculptor(const std::function<float(Vec2 point)>& naturalHeight);

    void reshape(const std::function<float(Vec2 point, float height)>& newHeight);

    // Brings a plot to the height of its centre, and eases back to the old ground over the bank.
    void level(const Plot& plot, float bank);

    // `newHeight` is told how far a point is from the nearest of the paths, and that one's height.
    void reshapeAlong(
        const std::vector<Path>& paths, float reach,
        const std::function<float(float gap, float pathHeight, float height)>& newHeight);

    // Levels the ground under and beside the roads, but for their bridges.
    void bed(const RoadGraph& roads, float bank);

    std::shared_ptr<const HeightField> finish() {
        return std::make_shared<HeightField>(std::move(field_));
    }

private:
    void visit(const Plot& plot, auto action);

    HeightField field_;
};

}  // namespace content
