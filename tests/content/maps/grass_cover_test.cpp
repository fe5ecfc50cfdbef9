#include <gtest/gtest.h>

#include "content/maps/land/ground_colors.h"
#include "content/models/markers/markers.h"

namespace content {
namespace {

// Tufts stand anywhere in a pixel of the cover, so a pad is bare only if every pixel that reaches
// under it is; the meadow a few metres off is untouched.
TEST(GrassCover, GrowsOnGreenGroundButNotThroughAPad) {
    const Image meadow(512, 512, Color{0.3f, 0.6f, 0.2f});
    const PadSite pad{.mission = 1, .place = {{203.7f, 0, -95.2f}}};
    const Image cover = grassCoverOf(meadow, std::span(&pad, 1));
    const MapGrid grid{cover.width()};
    const float halfPixel = grid.metresPerPixel() / 2;

    int underPad = 0;
    for (float x = -12; x <= 12; x += 0.5f) {
        for (float z = -12; z <= 12; z += 0.5f) {
            const Vec2 offset{x, z};
            const glm::ivec2 pixel = grid.pixelAt(pad.place.spot() + offset);
            const float opacity = cover.at(pixel.x, pixel.y).a;
            if (length(offset) < markers::padRadius + 0.5f) {
                ++underPad;
                EXPECT_EQ(opacity, 0) << "at " << x << ", " << z;
            } else if (length(offset) > markers::padRadius + 0.5f + 3 * halfPixel) {
                EXPECT_EQ(opacity, 1) << "at " << x << ", " << z;
            }
        }
    }
    EXPECT_GT(underPad, 0);
    EXPECT_EQ(cover.at(0, 0).a, 1);
}

}  // namespace
}  // namespace content
