#include "engine/render/terrain/grass.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The cover is opaque in its top right quarter alone, which is the field's north-east.
TEST(Grass, GrowsOnlyWhereTheCoverIsOpaque) {
    constexpr int side = 16;
    constexpr float fieldSize = 256;
    Image cover(side, side);
    for (int y = 0; y < side / 2; ++y)
        for (int x = side / 2; x < side; ++x) cover.set(x, y, colors::white);
    const Grass grass(std::make_shared<const HeightField>(64, fieldSize), Image(side, side),
                      std::move(cover));
    const View fromAbove{{{0, 40, 0}, fromAngles({89, 0, 0})}, {.fieldOfView = 120}, {1280, 720}};

    DrawQueue queue;
    grass.queue(queue, fromAbove, {.grassDistance = 100, .grassDensity = 1});
    const std::vector<Vertex>& corners = queue.scratch().vertices;
    constexpr float tuftReach = 1;  // a tuft at the edge may lean over it
    EXPECT_GT(corners.size(), 400u);
    for (const Vertex& corner : corners) {
        ASSERT_GT(corner.position.x, -tuftReach);
        ASSERT_GT(corner.position.z, -tuftReach);
    }
}

// A landing pad's, off centre and over a patch's edge.
TEST(Grass, GrowsNowhereInABareDisc) {
    constexpr float fieldSize = 256;
    const Grass grass(std::make_shared<const HeightField>(64, fieldSize), Image(4, 4),
                      Image(4, 4, colors::white));
    const View fromAbove{{{0, 40, 0}, fromAngles({89, 0, 0})}, {.fieldOfView = 120}, {1280, 720}};
    const BareDisc pad{{13, -7}, 9};

    DrawQueue queue;
    grass.queue(queue, fromAbove, {.grassDistance = 100, .grassDensity = 1}, std::span(&pad, 1));
    const std::vector<Vertex>& corners = queue.scratch().vertices;
    constexpr float tuftReach = 0.6f;  // from its foot, at its largest
    std::size_t nearby = 0;
    for (const Vertex& corner : corners) {
        const float apart = distance(onMap(corner.position), pad.centre);
        ASSERT_GT(apart, pad.radius - tuftReach);
        if (apart < pad.radius + 3) ++nearby;
    }
    EXPECT_GT(nearby, 40u) << "the grass about it stays";
}

}  // namespace
