/*
 * Measures a table of screens and checks the size class and scale that measureScreen leaves in
 * Config.
 */
#include "game/core/startup/screen_scale.h"

#include <gtest/gtest.h>

#include "game/core/state/config.h"

namespace game {
namespace {

TEST(ScreenScale, ClassesTheScreenAndFitsTheVirtualOneToIt) {
    enum Class { none, mini, miniTablet, tablet };
    const struct {
        Vec2 pixels;
        float dotsPerInch;
        Class expected;
        float ratio;
    } screens[] = {
        {{1920, 1080}, 440, miniTablet, 2.4f}, {{1080, 1920}, 300, tablet, 2.4f},
        {{1920, 1080}, 0, none, 2.4f},         {{2560, 1080}, 700, none, 2.25f},
        {{1024, 768}, 96, none, 1.28f},        {{800, 480}, 96, none, 1},
        {{640, 400}, 96, mini, 0.8f},
    };
    for (const auto& [pixels, dotsPerInch, expected, ratio] : screens) {
        SCOPED_TRACE(testing::Message() << pixels.x << " pixels at " << dotsPerInch);
        measureScreen(pixels, dotsPerInch);
        EXPECT_EQ(std::tuple(Config::Mini, Config::MiniTablette, Config::Tablette),
                  std::tuple(expected == mini, expected == miniTablet, expected == tablet));
        EXPECT_FLOAT_EQ(Config::WidthRatio, ratio);
        EXPECT_FLOAT_EQ(Config::HeightRatio, ratio);
        // Config is shared by the whole process, so each row clears it for the next.
        resetProcessWideState();
    }
}

}  // namespace
}  // namespace game
