/*
 * Checks that a drawing rasterised strip by strip comes out like one rasterised at once.
 */
#include "engine/ui/svg_strips.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SvgStrips, JoinIntoTheSamePictureAsOnePass) {
    // The shifted viewBox would reveal a strip cut in the wrong units, and the gradient, which
    // runs down the whole rectangle, a strip that starts it anew. The circle adds edges that must
    // meet at the joins.
    constexpr std::string_view svg = R"svg(<svg width="80" height="40" viewBox="10 20 200 100">
        <defs><linearGradient id="fade" x1="0%" y1="0%" x2="0%" y2="100%">
            <stop offset="0%" stop-color="#000000"/><stop offset="100%" stop-color="#ffffff"/>
        </linearGradient></defs>
        <rect x="10" y="20" width="200" height="100" fill="url(#fade)"/>
        <circle cx="90" cy="65" r="40" fill="#ff0000"/></svg>)svg";
    const Image whole = Image::fromSvg(svg, 640).value();
    const Image joined = rasteriseInStrips(svg, {80, 40}, 640).value();

    ASSERT_EQ(joined.size(), whole.size());
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            ASSERT_NEAR(joined.pixel(x, y).r, whole.pixel(x, y).r, 12) << x << ", " << y;
}

}  // namespace
}  // namespace engine
