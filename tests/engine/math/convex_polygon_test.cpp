/*
 * Cuts a square of side 2 by half-planes and checks the corners and area that are left: a cut
 * keeps the points whose dot product with the normal, which need not be of unit length, is at
 * least the offset.
 */
#include "engine/math/convex_polygon.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(ConvexPolygon, CutsKeepWhatLiesOnTheirSideWithoutRepeatingCorners) {
    const ConvexPolygon square(Rect{0, 0, 2, 2});
    const struct {
        Vec2 normal;
        float offset;
        std::size_t corners;
        float area;
    } cases[] = {
        {{1, 1}, 1, 5, 3.5f},  // a corner off
        {{1, 1}, 2, 3, 2},     // through two corners
        {{1, 0}, 1, 4, 2},     // in half
        {{1, 0}, -1, 4, 4},    // beside it
        {{1, 0}, 3, 0, 0},     // beyond it
        {{-1, -1}, -2, 3, 2},  // the other half
    };
    for (const auto& [normal, offset, corners, area] : cases) {
        SCOPED_TRACE(testing::Message() << normal.x << ", " << normal.y << ", " << offset);
        const ConvexPolygon cut = square.cut(normal, offset);
        EXPECT_EQ(cut.corners().size(), corners);
        EXPECT_FLOAT_EQ(cut.area(), area);
    }
    const ConvexPolygon octagon =
        square.cut({1, 1}, 0.5f).cut({-1, 1}, -1.5f).cut({1, -1}, -1.5f).cut({-1, -1}, -3.5f);
    EXPECT_EQ(octagon.corners().size(), 8U);
    // Each corner cut off was a triangle with legs of 0.5, so of area 0.125; the half from x = 1
    // on has lost two.
    const ConvexPolygon inside = octagon.within({1, -1, 4, 4});
    EXPECT_EQ(inside.corners().size(), 6U);
    EXPECT_FLOAT_EQ(inside.area(), 2 - 2 * 0.125f);
}
