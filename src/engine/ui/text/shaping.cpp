/*
 * Uses FriBidi to join Arabic letters and to put lines into drawing order. Both steps load their
 * text into a DirectedText, which finds the directions, and both return their input unchanged if
 * that fails. Joining depends on the neighbours in reading order, so shapeArabic has to run before
 * a line goes through inDrawingOrder. The caller asks readsRightToLeft about a whole paragraph and
 * passes the answer on with each of its lines.
 */
#include "engine/ui/text/shaping.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t arabicIndicZero = 0x0660;

// A run of characters with the directions that FriBidi finds in it.
struct DirectedText {
    DirectedText(std::u32string_view text, FriBidiParType baseDirection)
        : characters(text.begin(), text.end()),
          types(text.size()),
          levels(text.size()),
          length(static_cast<FriBidiStrIndex>(text.size())),
          direction(baseDirection) {
        std::vector<FriBidiBracketType> brackets(text.size());
        fribidi_get_bidi_types(characters.data(), length, types.data());
        fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
        // FriBidi returns the highest level plus one, so zero means failure. The base direction
        // goes in by pointer because the resolved one is written back, and the reordering of a
        // line needs that one.
        resolved = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                       &direction, levels.data()) != 0;
    }

    std::u32string text() const { return {characters.begin(), characters.end()}; }

    std::vector<FriBidiChar> characters;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiStrIndex length;
    FriBidiParType direction;
    bool resolved = false;
};

bool isRightToLeftLetter(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

// Covers the marks from U+064B to U+065F and the superscript alef. Marks outside these, such as
// U+06D6, are kept.
bool isDiacritic(char32_t character) {
    return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

// The digit's value is its distance from zero in both sets, so '7' becomes 0x0660 + 7 = U+0667.
char32_t withArabicIndicDigit(char32_t character) {
    const bool isDigit = character >= U'0' && character <= U'9';
    return isDigit ? arabicIndicZero + (character - U'0') : character;
}

std::u32string joinLetters(std::u32string_view text) {
    DirectedText run(text, FRIBIDI_PAR_RTL);
    if (!run.resolved) return std::u32string(text);

    std::vector<FriBidiArabicProp> joins(text.size());
    // The three calls build on one another: the joining type of each letter is looked up, then
    // changed in place to suit its neighbours, and then used to choose the form that replaces the
    // letter.
    fribidi_get_joining_types(run.characters.data(), run.length, joins.data());
    fribidi_join_arabic(run.types.data(), run.length, run.levels.data(), joins.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, run.levels.data(), run.length, joins.data(),
                         run.characters.data());
    // A ligature leaves a filler in the place of its second letter.
    std::erase(run.characters, FRIBIDI_CHAR_FILL);
    // The characters may now be fewer than the types, levels and length, so the run is good for
    // nothing but its text.
    return run.text();
}

}  // namespace

std::string shapeArabic(std::string_view text, ShapingOptions options) {
    std::u32string characters = decodeUtf8(text);
    // Goes before the joining, so the letters are shaped without the marks between them.
    if (!options.keepDiacritics) std::erase_if(characters, isDiacritic);
    if (options.arabicIndicDigits) {
        std::ranges::transform(characters, characters.begin(), withArabicIndicDigit);
    }
    return characters.empty() ? std::string() : encodeUtf8(joinLetters(characters));
}

// Digits, spaces and punctuation are passed over, so a paragraph that opens with a number takes
// the direction of the first word after it. One without letters counts as left to right.
bool readsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::u32string inDrawingOrder(std::u32string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    // Figures alone keep their order in any digits, so a clock does not show its seconds first.
    if (!rightToLeft && std::ranges::none_of(line, isRightToLeftLetter))
        return std::u32string(line);
    // The direction is the paragraph's and not the line's own, as a wrapped line may begin with a
    // word of the other direction.
    DirectedText run(line, rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR);
    if (!run.resolved) return std::u32string(line);

    // Mirroring comes before the reordering, while each level still has the same index as its
    // character.
    fribidi_shape_mirroring(run.levels.data(), run.length, run.characters.data());
    // The font draws an Arabic mark over the letter on its right, so marks turn round with the
    // rest.
    const bool reordered =
        fribidi_reorder_line(0, run.types.data(), run.length, 0, run.direction, run.levels.data(),
                             run.characters.data(), nullptr) != 0;
    return reordered ? run.text() : std::u32string(line);
}

}  // namespace engine
