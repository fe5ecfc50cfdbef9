/*
 * Builds a river strip from points placed under the tool and reads back the mesh it shows after a
 * frame. Each case changes the points or the tool's fields, lets a frame pass so that the tool
 * takes the change up, and then looks at vertices or counts.
 */
#include "game/world/river/river_tool.h"

#include "engine/render/mesh_view.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class River : public EngineTest {
protected:
    River() { tool.init(); }

    void addPoint(Vec3 position, float scale = 1, Color color = {}) {
        Object& point =
            tool.object().addChild("Point", {.position = position, .scale = Vec3(scale)});
        point.add<CurvePoint>().color = color;
        tool.points.push_back(&point);
    }

    const Mesh& shown() {
        runFrames(1);
        return *tool.object().get<MeshView>()->model().surfaces[0].mesh;
    }

    // Initialised before the constructor's body, so init() already has its component.
    RiverTool& tool = createObject("").add<RiverTool>();
};

TEST_F(River, NeedsThreeSamplesAndTakesWidthAndColourFromItsPoints) {
    addPoint({0, 0, 0}, 1, colors::black);
    addPoint({0, 0, 10}, 5, colors::white);
    // Two points with one segment give two samples, too few for a strip; two segments give the
    // third.
    tool.segment = 1;
    EXPECT_EQ(shown().triangleCount(), 0u);

    tool.segment = 2;
    const Mesh& strip = shown();
    ASSERT_EQ(strip.vertices.size(), 6u);
    EXPECT_EQ(strip.triangleCount(), 4u);
    // Vertices come in pairs, one pair to a sample: 2 and 3 are the middle row at z 5.
    EXPECT_THAT(strip.vertices[0].position, isNear({-2, 0, 0}));
    EXPECT_THAT(strip.vertices[3].position, isNear({4, 0, 5}));
    EXPECT_THAT(strip.vertices[4].position, isNear({-4, 0, 10}))
        << "the last keeps the width before it";
    EXPECT_THAT(strip.vertices[3].normal, isNear(worldUp));
    EXPECT_EQ(strip.vertices[3].uv, Vec2(0.5f, 1));
    EXPECT_EQ(strip.vertices[3].color.r, 0.5f);
}

TEST_F(River, SmoothnessBlendsFromTheCornerToOneCurve) {
    for (const Vec3 point : {Vec3(0), Vec3(8, 0, 10), Vec3(0, 0, 20)}) addPoint(point);
    // Smoothness is clamped to 0..1. The middle figure fits a smoothstep: 3 × 0.25² − 2 × 0.25³ =
    // 0.15625, and 8 − 4 × 0.15625 = 7.375.
    for (const auto& [smoothness, bulge] :
         {std::pair{-1.0f, 8.0f}, {0.25f, 7.375f}, {7.0f, 4.0f}}) {
        tool.Smoothness = smoothness;
        shown();
        EXPECT_THAT(tool.P[2].p, isNear({bulge, 0, 10}));
        EXPECT_EQ(tool.Smoothness, clamp01(smoothness));
    }
}

TEST_F(River, DropsADestroyedPointUnlessItIsBaked) {
    for (const float z : {0, 10, 20, 30}) addPoint({0, 0, z});
    tool.points[1]->destroy();
    runFrames(1);
    EXPECT_EQ(shown().vertices.size(), 10u);
    tool.bake();
    tool.points[1]->destroy();
    runFrames(1);
    EXPECT_EQ(shown().vertices.size(), 10u);
}

}  // namespace
}  // namespace game
