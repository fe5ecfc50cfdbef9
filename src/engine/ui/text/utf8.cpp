/*
 * Reads and writes UTF-8 one character at a time, and builds counting, cutting and capitals on
 * those two steps. firstSequence judges the bytes at the front of a text, and takeCharacter
 * removes as many as it reports. That is at least one, so every loop that takes characters until
 * the text is empty comes to an end. appendCharacter goes the other way and swaps any value that
 * is no character for U+FFFD, so what it writes is well formed.
 */
#include "engine/ui/text/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr int longestSequence = 4;
constexpr int bitsPerTrailingByte = 6;
constexpr unsigned trailingBits = 0x3F;
constexpr unsigned trailingMark = 0x80;

// The lowest character that needs a sequence of each length.
constexpr std::array<char32_t, longestSequence + 1> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    return value <= 0x10FFFF && !isSurrogate;
}

// The defaults are the answer to malformed input: one byte is used up and reads as U+FFFD, and the
// next byte is judged afresh.
struct Sequence {
    char32_t character = replacementCharacter;
    int length = 1;
};

Sequence firstSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The ones at the top of the lead byte give the length: none for ASCII, two for 0xC3 (binary
    // 11000011). A single one marks a trailing byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return {.character = lead};
    if (length == 1 || length > longestSequence || length > std::ssize(text)) return {};

    // Keeps the bits below the length mark. For 0xC3 0xA9 that is 0xC3 & 0x1F = 3, and the loop
    // makes it 3 << 6 | 0x29 = 0xE9, which is é.
    char32_t character = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return {};
        character = character << bitsPerTrailingByte | (byte & trailingBits);
    }
    // Refuses characters spelled with more bytes than they need, such as 0xC0 0x80 for zero, along
    // with surrogates and values past U+10FFFF.
    if (character < lowestOfLength[length] || !isCharacter(character)) return {};
    return {character, length};
}

// Every `stride`-th character from `first` to `last` has its capital `distance` below it.
struct LowerCaseRun {
    char32_t first;
    char32_t last;
    int distance;
    unsigned stride = 1;
};

constexpr LowerCaseRun lowerCaseRuns[] = {
    {U'a', U'z', 32},   {U'à', U'ö', 32},   {U'ø', U'þ', 32},   {U'ı', U'ı', U'ı' - U'I'},
    {U'ā', U'ķ', 1, 2}, {U'ĺ', U'ň', 1, 2}, {U'ŋ', U'ŷ', 1, 2}, {U'ź', U'ž', 1, 2},
    {U'ς', U'ς', 31},   {U'α', U'ϋ', 32},   {U'а', U'я', 32},   {U'ѐ', U'џ', 80},
};

char32_t capitalOf(char32_t letter) {
    for (const auto& [first, last, distance, stride] : lowerCaseRuns) {
        const bool inRun = letter >= first && letter <= last && (letter - first) % stride == 0;
        if (inRun) return letter - distance;
    }
    return letter;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto [character, length] = firstSequence(text);
    text.remove_prefix(length);
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    if (!isCharacter(character)) character = replacementCharacter;
    int length = longestSequence;
    while (character < lowestOfLength[length]) --length;

    // Only the low byte survives the cast: for two bytes 0xFF00 >> 2 is 0x3FC0, which leaves 0xC0.
    // With é this writes 0xC0 | 3 = 0xC3, and the loop then adds 0x80 | 0x29 = 0xA9.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
    int shift = bitsPerTrailingByte * (length - 1);
    text += static_cast<char>(leadMark | character >> shift);
    while ((shift -= bitsPerTrailingByte) >= 0) {
        text += static_cast<char>(trailingMark | (character >> shift & trailingBits));
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) appendCharacter(text, character);
    return text;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

// The result is a view into the same bytes, cut between characters, and lives no longer than they
// do. A count beyond the end gives the whole text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string upperCased(std::string_view text) {
    std::string capitals;
    while (!text.empty()) appendCharacter(capitals, capitalOf(takeCharacter(text)));
    return capitals;
}

}  // namespace engine
