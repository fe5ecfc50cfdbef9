/*
 * Pins down exact results of small maths and text helpers, odd ones included, so that a change in
 * any of them shows. The sine table and the number writer are also compared with library results
 * over a spread of inputs.
 */
#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/core/utilities/cos_sin_fast.h"
#include "game/core/utilities/number_text.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/core/utilities/param2_point.h"

namespace game {
namespace {

using namespace OrrinUtils;

TEST(Utilities, KeepTheirQuirks) {
    // The sum of the ground distances, 3 + 4, with the height of 100 left out.
    EXPECT_EQ(DistanceFast({0, 0, 0}, {3, 100, 4}), 7);
    EXPECT_EQ(Angle180(540), 180);
    EXPECT_EQ(Angle180(-400), -40);
    // 0 gets no suffix, and 22 gets th.
    EXPECT_EQ(NbToPos(0) + NbToPos(2) + NbToPos(22), "02nd22th");
    // A value of the opposite sign to its goal drops to 0 first, and moves on from there in a
    // later call.
    EXPECT_EQ(SmoothFollow(-1, 1, 0.1f), 0);
    EXPECT_LT(SmoothFollow(0, -1, 0.1f), 0);
    EXPECT_EQ(LerpFollowStep(1, 2, 0.1f, 50, 50), 1);
    EXPECT_EQ(LerpFollowStepChangeSign(1, -1, 2, 0.1f, 0.5f), -0.5f);
}

TEST(Utilities, LookUpSinesOfAnyAngle) {
    CosSinFast::InitTab();
    for (float angle = -20; angle < 20; angle += 0.37f) {
        EXPECT_NEAR(CosSinFast::Sine(angle), std::sin(angle), 0.007f);
        EXPECT_NEAR(CosSinFast::Cose(angle), std::cos(angle), 0.007f);
    }
}

TEST(Utilities, TellHowOnePointLiesFromAnother) {
    Param2Point bearing;
    // The target lies at heading -90, and the last argument of 10 is taken off, giving -100. Ten
    // up over ten across gives -45, so upward is negative.
    bearing.calculParam({1, 0, 1}, {-9, 10, 1}, 10);
    EXPECT_FLOAT_EQ(bearing.angleXZ, -100);
    EXPECT_FLOAT_EQ(bearing.angleXY, -45);
    bearing.calculParam({1, 0, 1}, {1, -5, 1}, 10);
    // Straight below there is no heading to measure, so the result is 0, not -10.
    EXPECT_EQ(bearing.angleXZ, 0);
    EXPECT_EQ(bearing.maxDistance(), 5);
}

TEST(Utilities, WriteNumbersPlainly) {
    EXPECT_EQ(plainText(120) + " " + plainText(0.1f), "120 0.1");
    EXPECT_EQ(fixedText(2.5f, 0) + " " + fixedText(-0.01f, 1) + " " + fixedText(25, 1),
              "3 0.0 25.0");
}

// Its own way of writing digits must agree with the library's, sign and padding included.
TEST(Utilities, WriteFixedNumbersAsTheFormattingLibraryWould) {
    const auto reference = [](float number, int decimals) {
        const double scale = std::pow(10.0, decimals);
        // Rounding first sends halves away from zero, where the library alone would write 2.5 as
        // 2. Adding 0.0 turns -0.0 into 0.0, so no minus sign stands before a zero.
        return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
    };
    for (const float number : {0.0f, -0.0f, 0.004f, -0.05f, -0.95f, 0.999f, 7.25f, -12.345f,
                               1234.5f, 99999.99f, -3e9f, 4e20f, INFINITY, -INFINITY, NAN}) {
        for (const int decimals : {0, 1, 2, 3})
            EXPECT_EQ(fixedText(number, decimals), reference(number, decimals))
                << number << " to " << decimals;
    }
}

}  // namespace
}  // namespace game
