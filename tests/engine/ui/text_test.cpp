/*
 * Checks the steps from bytes to drawable text: reading UTF-8, shaping Arabic, laying out lines,
 * and turning a shape into distances from its edge. The layout tests compare lines as they are
 * seen from left to right, so words that read from right to left stand turned round in what they
 * expect.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/shaping.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The lines as they are seen from left to right, without their spaces.
std::vector<std::string> linesOf(std::string_view text, const TextStyle& style, float width) {
    // Ordered by baseline, so the lines come out from top to bottom.
    std::map<float, std::string> byBaseline;
    for (const auto& [character, pen] : layOutText(text, style, {0, 0, width, 100})) {
        appendCharacter(byBaseline[pen.y], character);
    }
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
}

TEST(Utf8, CountsAndCutsByCharacter) {
    const std::string text = "aé←🚁";
    EXPECT_EQ(decodeUtf8(text), U"aé←🚁");
    EXPECT_EQ(encodeUtf8(U"aé←🚁"), text);
    EXPECT_EQ(characterCount(text), 4U);
    EXPECT_EQ(firstCharacters(text, 2), "aé");
    EXPECT_EQ(firstCharacters(text, 9), text);
    // ÷ lies among the accented letters of Latin-1, where the usual step of 32 to the capital
    // would make it ×.
    EXPECT_EQ(upperCased("go, été, łódź, ёж ÷"), "GO, ÉTÉ, ŁÓDŹ, ЁЖ ÷");
}

TEST(Utf8, ReadsEachBadByteAsOneReplacement) {
    // A stray continuation byte, a sequence cut short, an overlong slash, half a surrogate pair,
    // and a byte that UTF-8 never uses.
    for (const std::string bad : {"\x80", "\xE2\x86", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(decodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
        EXPECT_EQ(decodeUtf8(bad + "z").back(), U'z');
    }
}

TEST(Shaping, JoinsLettersAndKeepsReadingOrder) {
    // Lam and alef merge into one form, so four letters give three. The text is still in reading
    // order here; turning it round is left to the layout.
    EXPECT_EQ(shapeArabic("سلام 12"), "\uFEB3\uFEFC\uFEE1 ١٢");
    EXPECT_EQ(shapeArabic("بَب", {.keepDiacritics = true}), "\uFE91\u064E\uFE90");
    EXPECT_EQ(shapeArabic("بَب 1", {.keepDiacritics = false, .arabicIndicDigits = false}),
              "\uFE91\uFE90 1");
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyWhatCannotFit) {
    const TextStyle style{.wrap = true};
    const float width = measureText("one two", style).x + 1;
    EXPECT_THAT(linesOf("one two six\nten", style, width), ElementsAre("onetwo", "six", "ten"));
    EXPECT_THAT(linesOf("abc", style, 1), ElementsAre("a", "b", "c"));
    EXPECT_THAT(linesOf("one two six", {}, width), ElementsAre("onetwosix"));
}

TEST(TextLayout, BreaksRightToLeftTextBeforeTurningItRound) {
    const TextStyle style{.wrap = true};
    const float width = measureText("אבג 12", style).x + 1;
    // Turning the text round before breaking it would put its last word on the first line.
    EXPECT_THAT(linesOf("אבג 12 (דה)", style, width), ElementsAre("12גבא", "(הד)"));
}

TEST(TextLayout, FiguresFollowTheirLabelAndAloneKeepTheirOrder) {
    EXPECT_THAT(linesOf("د : ٢ / ١٠", {}, 200), ElementsAre("١٠/٢:د"));
    EXPECT_THAT(linesOf("٢٣ : ٥٩", {}, 200), ElementsAre("٢٣:٥٩"));
}

TEST(TextLayout, AlignsInItsBoxAndShrinksToFit) {
    const TextStyle style{.size = 40, .align = Align::bottomRight};
    const Vec2 size = measureText("Hover", style);
    const Vec2 pen = layOutText("Hover", style, {10, 10, 300, 200}).front().pen;
    EXPECT_NEAR(pen.x, 310 - size.x, 0.01);
    EXPECT_NEAR(pen.y, 200, 2);

    EXPECT_EQ(bestFitSize("Hover", style, size + 1.0f, 8), 40);
    // Half the width allows half the size, 20, or a little less. In the next case even 8 does not
    // fit, but the lower limit holds.
    EXPECT_NEAR(bestFitSize("Hover", style, {size.x / 2, 100}, 8), 19.5, 0.5);
    EXPECT_EQ(bestFitSize("Hover", style, {5, 5}, 8), 8);
}

TEST(DistanceField, MeasuresFromTheEdgeToAFractionOfAPixel) {
    ByteGrid square(12, 12);
    std::ranges::fill(square.bytes, 255);
    // 64 / 255 is about a quarter covered, so the square's right edge lies at 11.25.
    for (int y = 0; y < 12; ++y) square.at(11, y) = 64;

    const ByteGrid field = distanceField(square, 8);
    // The 8 skips the field's margin. Half the byte range is the edge, and the full range spans 16
    // pixels. Pixel 14 has its centre at 14.5, which is 3.25 beyond the edge at 11.25.
    const auto pixelsInside = [&](int x) { return (field.at(x + 8, 14) / 255.0 - 0.5) * 16; };
    EXPECT_NEAR(pixelsInside(-4), -3.5, 0.1);
    EXPECT_NEAR(pixelsInside(2), 2.5, 0.1);
    EXPECT_NEAR(pixelsInside(14), -3.25, 0.1);
}

}  // namespace
}  // namespace engine
