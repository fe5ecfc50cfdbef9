/*
 * Sorts the two sides by length, so that portrait and landscape agree, then sets the size class
 * and the scale in Config. The density goes into Config first because classify reads it there. The
 * scale starts from the virtual size that Config holds and changes one side of it.
 */
#include "game/core/startup/screen_scale.h"

#include <fmt/core.h>

#include "game/core/state/config.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float fewestTabletPixels = 1280;
constexpr float mostMiniPixels = 699;
constexpr float tabletInches = 5.5f;
constexpr float miniTabletInches = 4;
constexpr float wideAspect = 1.82f;
constexpr float virtualHeight = 480;

void classify(float longSide) {
    // Without a density there are no inches to work out, so even a large screen goes to the pixel
    // test.
    if (longSide >= fewestTabletPixels && Config::screenDPI != 0) {
        const float inches = longSide / Config::screenDPI;
        Config::Tablette = inches > tabletInches;
        Config::MiniTablette = !Config::Tablette && inches >= miniTabletInches;
    } else {
        Config::Mini = longSide <= mostMiniPixels;
    }
}

void scale(float longSide, float shortSide) {
    // Changes one virtual side so that both ratios agree: from 800 by 480, a screen of 2400 by
    // 1080 gets a width of 1066.7 and 2.25 pixels per unit, one of 1024 by 768 a height of 600 and
    // 1.28.
    if (longSide / shortSide > wideAspect) {
        Config::FictifWidth = longSide * Config::FictifHeight / shortSide;
    } else {
        Config::FictifHeight = shortSide * Config::FictifWidth / longSide;
    }
    Config::WidthRatio = longSide / Config::FictifWidth;
    Config::HeightRatio = shortSide / Config::FictifHeight;
    Config::HeightRealRatio = shortSide / virtualHeight;
}

}  // namespace

void measureScreen(Vec2 pixels, float dotsPerInch) {
    const auto [shortSide, longSide] = std::minmax(pixels.x, pixels.y);
    Config::screenDPI = dotsPerInch;
    classify(longSide);
    if (Config::DEBUG) {
        OrrinUtils::Log(fmt::format("Mini : {} - Tablette : {} - MiniTablette : {} - DPI : {}({})",
                                    Config::Mini, Config::Tablette, Config::MiniTablette,
                                    dotsPerInch, pixels.x));
    }
    scale(longSide, shortSide);
}

}  // namespace game
