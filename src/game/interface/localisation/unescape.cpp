/*
 * Copies the text character by character and hands what follows a backslash to takeEscape, which
 * picks the reader for that kind of escape. The readers share one view by reference and cut off
 * what they consume, so the loop resumes right behind the escape. A malformed escape throws, and
 * no part of the text is returned.
 */
#include "game/interface/localisation/unescape.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace game {
namespace {

// The two strings pair up by place: "n" at 0 gives a line feed, "b" at 7 a backspace. They must
// stay equally long.
constexpr std::string_view controlLetters = "ntrfvaeb";
constexpr std::string_view controlCharacters = "\n\t\r\f\v\a\x1b\b";

bool isWordCharacter(char32_t character) {
    const bool isLetter = (character | 0x20) >= U'a' && (character | 0x20) <= U'z';
    return isLetter || (character >= U'0' && character <= U'9') || character == U'_';
}

// Takes from `fewest` to `most` digits off the front of the text.
char32_t takeNumber(std::string_view& text, int base, int fewest, int most) {
    const std::string_view digits = text.substr(0, most);
    unsigned number = 0;
    const char* end =
        std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr;
    // from_chars stops at the first character that is no digit, so its end pointer tells how many
    // were read.
    if (end - digits.data() < fewest) throw BadEscape("An escape has too few digits");
    text.remove_prefix(end - digits.data());
    return number;
}

char32_t takeControlCharacter(std::string_view& text) {
    char32_t name = text.empty() ? 0 : takeCharacter(text);
    // "\ca" is raised to "A", and "A" minus "@" gives 1. The range from "@" to "_" yields 0 to 31;
    // an empty text leaves 0 and is refused.
    if (name >= U'a' && name <= U'z') name -= U'a' - U'A';
    if (name < U'@' || name > U'_') throw BadEscape("An escape names no control character");
    return name - U'@';
}

// A character beyond U+FFFF is written as two escapes, of its high and its low half.
char32_t takeUnicodeCharacter(std::string_view& text) {
    constexpr char32_t firstHigh = 0xD800, firstLow = 0xDC00, halves = 0x400;
    const char32_t high = takeNumber(text, 16, 4, 4);
    if (high < firstHigh || high >= firstLow || !text.starts_with("\\u")) return high;
    text.remove_prefix(2);
    const char32_t low = takeNumber(text, 16, 4, 4);
    if (low < firstLow || low >= firstLow + halves) throw BadEscape("An escape lacks its low half");
    return 0x10000 + (high - firstHigh) * halves + (low - firstLow);
}

// Takes what follows a backslash.
char32_t takeEscape(std::string_view& text) {
    if (text.empty()) throw BadEscape("The text ends in a backslash");
    // Three octal digits can exceed a byte, so "\777", which is 511, is cut to 255.
    if (text.front() >= '0' && text.front() <= '7') return takeNumber(text, 8, 1, 3) & 0xFF;
    if (const std::size_t place = controlLetters.find(text.front()); place != text.npos) {
        text.remove_prefix(1);
        return controlCharacters[place];
    }
    const char32_t kind = takeCharacter(text);
    if (kind == U'x') return takeNumber(text, 16, 2, 2);
    if (kind == U'u') return takeUnicodeCharacter(text);
    if (kind == U'c') return takeControlCharacter(text);
    // Only punctuation and the like may stand for itself, as in "\.".
    if (isWordCharacter(kind)) throw BadEscape("An escape is unknown");
    return kind;
}

}  // namespace

std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        appendCharacter(plain, character == U'\\' ? takeEscape(text) : character);
    }
    constexpr std::string_view ampersand = "%26";
    for (std::size_t at = 0; (at = plain.find(ampersand, at)) != plain.npos;) {
        // Drops the "26" and overwrites the "%". The search resumes at the new "&", so "%2626"
        // becomes "&26".
        plain.erase(at + 1, ampersand.size() - 1)[at] = '&';
    }
    return plain;
}

}  // namespace game
