/*
 * Builds the chart in layers, each painted over the last: shaded ground, half-transparent discs
 * for trees, the upward faces of props, then roads. All layers share one grid that turns map
 * positions into pixels, and the order of calls in drawMinimap decides what covers what. Only the
 * relief is spread over threads, as there each row writes its own pixels.
 */
#include "content/maps/land/minimap.h"

#include "content/maps/land/ground_colors.h"
#include "content/maps/land/in_parallel.h"

namespace content {
namespace {

constexpr MapGrid grid{1024};

void fill(Image& chart, const Plot& plot, Color color) {
    grid.visit(plot, 0, [&](int x, int y, float cover) { blend(chart.pixel(x, y), color, cover); });
}

// Lit from the north-west, as charts are.
Image relief(const Image& colors, const HeightField& ground) {
    // Picks single pixels without averaging. A source narrower than the chart would give a step of
    // 0 and one colour throughout.
    const int step = colors.width() / grid.side;
    Image chart(grid.side, grid.side);
    inParallel(grid.side, [&](int y) {
        for (int x = 0; x < grid.side; ++x) {
            const Vec2 point = grid.pointAt(x, y), toLight(-3, 3);
            // Heights below 0 count as 0, which leaves the sea floor flat. Ground that stands 3
            // metres above its neighbour toward the light is shaded by 1.18, and 5 metres below it
            // by 0.7, the darkest.
            const float slope = std::max(ground.heightAt(point), 0.0f) -
                                std::max(ground.heightAt(point + toLight), 0.0f);
            chart.set(x, y,
                      colors.at(x * step, y * step).shaded(1 + clamp(slope * 0.06f, -0.3f, 0.2f)));
        }
    });
    return chart;
}

void drawRoads(Image& chart, const RoadGraph& graph, float extraWidth, Color street,
               Color country) {
    for (const Road& road : graph.roads()) {
        for (std::size_t i = 1; i < road.centre.size(); ++i) {
            fill(chart, Plot::strip(road.centre[i - 1], road.centre[i], road.width() + extraWidth),
                 road.kind == RoadKind::country ? country : street);
        }
    }
}

void drawFromAbove(Image& chart, const Mesh& mesh) {
    visitTriangles(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // The first corner's normal speaks for the whole triangle. Heights are not compared: where
        // faces overlap, the later one wins.
        if (a.normal.y <= 0) return;
        grid.visitTriangle(onMap(a.position), onMap(b.position), onMap(c.position),
                           [&](int x, int y) { chart.set(x, y, a.color.shaded(0.8f)); });
    });
}

}  // namespace

Image drawMinimap(const Image& groundColors, const Scenery& scenery) {
    Image chart = relief(groundColors, *scenery.ground);
    for (const Tree& tree : scenery.trees)
        fill(chart, {{tree.foot}, 3.5f * tree.scale}, palette::pine.withAlpha(0.5f));
    for (const Prop& prop : scenery.props) {
        drawFromAbove(chart, prop.walls);
        drawFromAbove(chart, prop.body);
    }
    // All rims go down before any surface, so no rim cuts across another road at a crossing. They
    // show (6 + 1) / 2 = 3.5 metres on either side.
    drawRoads(chart, scenery.map.roads, 6, palette::slate, palette::slate);
    drawRoads(chart, scenery.map.roads, -1, palette::white,
              lerp(palette::yellow, palette::white, 0.45f));
    return chart;
}

}  // namespace content
