/*
 * Cuts a hilly height field into triangles for one view and checks the mesh for gaps, direction,
 * closeness to the field and number of triangles. The fixture's field and view stay the same
 * within a test, so only the error allowed changes the result. The last test closes the loop
 * through a budget, whose scale widens that error for the next cut after each count is recorded.
 */
#include "engine/render/terrain/ground_mesher.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/render/stock_textures.h"
#include "engine/render/terrain/ground_budget.h"

using namespace engine;

namespace {

// Holds 128 cells over 512 metres, four metres each, and a view from near one corner. The
// tolerance is a height error as a share of the height the view covers at that distance.
class Hills : public testing::Test {
protected:
    static constexpr int cells = 128;
    static constexpr float size = 512;
    static constexpr float tolerance = 0.004f;

    Hills() {
        // Both loops run up to and including cells, since 128 cells have 129 corners along a side.
        for (int row = 0; row <= cells; ++row)
            for (int column = 0; column <= cells; ++column)
                field.set(column, row, 40 * tilingNoise(Vec2(column, row) / float{cells}, 3, 4));
    }

    Mesh cut(float allowed) const {
        Mesh mesh;
        GroundMesher(field).write(mesh, view, allowed);
        return mesh;
    }

    HeightField field{cells, size};
    View view{{{-300, 80, -300}, fromAngles({20, 45, 0})},
              {.fieldOfView = 90},
              {1280, 720}};  // sees it all
};

TEST_F(Hills, EveryInnerEdgeIsSharedAndEveryTriangleFacesUp) {
    const Mesh mesh = cut(tolerance);
    // Holds edges met once so far, as from x, from z, to x, to z. A neighbour of the same winding
    // walks the shared edge the other way, so it looks for the reverse and erases it. The match is
    // exact: a corner on the middle of a neighbour's edge leaves edges over.
    std::set<std::array<float, 4>> unmatched;
    float area = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int number) {
            return mesh.vertices[mesh.indices[first + number % 3]].position;
        };
        // The y of the cross product is twice the signed area seen from above. A triangle facing
        // down would take away from the sum, which must come to 512 * 512.
        area += cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        for (int side = 0; side < 3; ++side) {
            const Vec3 from = corner(side), to = corner(side + 1),
                       middle = glm::abs(from + to) / 2.0f;
            // The middle of an edge lies at 256 in x or z only if both its ends do, so an edge
            // that merely touches the rim still needs a partner.
            const bool onRim = std::max(middle.x, middle.z) == size / 2;
            if (!onRim && !unmatched.erase({to.x, to.z, from.x, from.z}))
                unmatched.insert({from.x, from.z, to.x, to.z});
        }
    }
    EXPECT_THAT(unmatched, testing::IsEmpty());
    EXPECT_EQ(area, size * size);
}

TEST_F(Hills, StaysNearTheTrueGroundWithAFractionOfTheTriangles) {
    const Mesh mesh = cut(tolerance);
    // The full grid would have 2 * 128 * 128 = 32768 triangles; the limit here is 4096, an eighth
    // of that.
    EXPECT_LT(mesh.triangleCount(), cells * cells / 4u);
    EXPECT_LT(cut(4 * tolerance).triangleCount(), mesh.triangleCount() / 2);

    // The errors of successive halvings can add up, so the tolerance is no strict limit.
    float worst = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        Vec3 centre{0};
        for (int corner = 0; corner < 3; ++corner)
            centre += mesh.vertices[mesh.indices[first + corner]].position / 3.0f;
        const float error = std::abs(centre.y - field.heightAt(onMap(centre)));
        // Dividing by the height in view at that distance makes the error a share of the picture,
        // comparable with the tolerance.
        worst = std::max(worst, error / view.heightAt(distance(centre, view.eye())));
    }
    EXPECT_LT(worst, 1.5f * tolerance);
}

}  // namespace

// Over the hills, the ground keeps near its budget within a few views, and forgives
// no more error once the view is light again.
TEST_F(Hills, ABusyViewKeepsNearItsBudgetOfTriangles) {
    GroundBudget budget;
    // The cut uses the scale left by earlier views, and its count is recorded only afterwards, so
    // a budget shows its effect one view late.
    const auto viewOnce = [&](std::size_t most) {
        const std::size_t triangles = cut(tolerance * budget.scale()).triangleCount();
        budget.record(triangles, most);
        return triangles;
    };
    // A most of 0 sets no limit.
    const std::size_t unlimited = viewOnce(0);
    const std::size_t most = unlimited / 2;
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 8; ++frame) counts.push_back(viewOnce(most));
    // The first view under the limit was cut before the budget had heard of it.
    EXPECT_EQ(counts.front(), unlimited);
    EXPECT_THAT(counts.back(),
                testing::AllOf(testing::Gt(most * 8 / 10), testing::Le(most * 11 / 10)));
    // The counts are made signed first, since an unsigned difference below zero would wrap round.
    // The last two views may differ by a twentieth of the budget.
    EXPECT_LE(std::abs(static_cast<int>(counts[7]) - static_cast<int>(counts[6])), most / 20);

    for (int frame = 0; frame < 8; ++frame) viewOnce(2 * unlimited);
    EXPECT_EQ(budget.scale(), 1);
    EXPECT_EQ(viewOnce(2 * unlimited), unlimited);
}
