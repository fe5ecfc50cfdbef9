/*
 * Breaks text into lines and finds the pen position of each character. A Pen adds up advances and
 * kerning in ems, and the style's em turns the sums into box units. layOutText and bestFitSize
 * share breakIntoLines, which splits at line feeds, wraps if the style asks for it and puts each
 * line into drawing order. measureText walks the raw text instead, with neither wrapping nor
 * reordering.
 */
#include "engine/ui/text/text_layout.h"

#include <ranges>

#include "engine/ui/text/font_face.h"
#include "engine/ui/text/shaping.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Moves along a line, in ems.
class Pen {
public:
    explicit Pen(Font font) : face_(&faceOf(font)) {}

    // Returns where the character starts.
    float write(char32_t character) {
        // A previous character of 0 means that the line has just begun, so there is no pair to
        // kern.
        const float start = end_ + (previous_ ? face_->kerning(previous_, character) : 0);
        end_ = start + face_->advance(character);
        previous_ = character;
        return start;
    }

    float end() const { return end_; }

private:
    // A pointer and not a reference, so that a Pen can be assigned: measureText replaces its own
    // at each line feed.
    FontFace* face_;
    char32_t previous_ = 0;
    float end_ = 0;
};

struct Line {
    std::u32string characters;  // in drawing order
    float width;
};

// Expects the line in drawing order, since kerning goes by the pairs that end up side by side.
float widthOf(std::u32string_view line, const TextStyle& style) {
    Pen pen(style.font);
    for (const char32_t character : line) pen.write(character);
    return pen.end() * style.em().x;
}

float lineHeightOf(const TextStyle& style) {
    return faceOf(style.font).lineHeight() * style.size;
}

// How many characters go on the first line: whole words, unless the first is too long by itself.
std::size_t firstLineLength(std::u32string_view paragraph, const TextStyle& style, float width) {
    Pen pen(style.font);
    // Zero stands for no space yet. A space at index 0 counts as none too, or the line would be
    // cut to nothing.
    std::size_t lastSpace = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        pen.write(paragraph[index]);
        if (paragraph[index] == U' ') {
            // A space never overflows by itself, as it would end the line unseen. In "one two
            // three", if the width runs out within "three", the last space is at 7 and the line is
            // "one two".
            lastSpace = index;
        } else if (index > 0 && pen.end() * style.em().x > width) {
            // The check on the index above makes this at least 1, so addParagraph always moves
            // forward, even in a box narrower than one character.
            return lastSpace > 0 ? lastSpace : index;
        }
    }
    return paragraph.size();
}

void addParagraph(std::vector<Line>& lines, std::u32string_view paragraph, const TextStyle& style,
                  float width) {
    const bool rightToLeft = readsRightToLeft(paragraph);
    // The body runs once even for an empty paragraph, so a blank line still takes up its height.
    do {
        const std::size_t length =
            style.wrap ? firstLineLength(paragraph, style, width) : paragraph.size();
        const std::u32string line = inDrawingOrder(paragraph.substr(0, length), rightToLeft);
        lines.push_back({line, widthOf(line, style)});
        paragraph.remove_prefix(length);
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
    } while (!paragraph.empty());
}

std::vector<Line> breakIntoLines(std::u32string_view text, const TextStyle& style, float width) {
    std::vector<Line> lines;
    // A line feed at the end gives an empty last line, while an empty text gives no lines at all.
    for (const auto paragraph : text | std::views::split(U'\n')) {
        addParagraph(lines, {paragraph.begin(), paragraph.end()}, style, width);
    }
    return lines;
}

bool fits(std::u32string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Line> lines = breakIntoLines(text, style, box.x);
    // The widths still matter when wrapping is on, since a single character can be wider than the
    // box.
    return lines.size() * lineHeightOf(style) <= box.y &&
           std::ranges::all_of(lines, [&](const Line& line) { return line.width <= box.x; });
}

}  // namespace

Vec2 measureText(std::string_view text, const TextStyle& style) {
    Pen pen(style.font);
    float widest = 0;
    // Counts the line that no line feed has ended, so an empty text measures one line high and
    // "A\nB" two.
    int lines = 1;
    while (!text.empty()) {
        if (const char32_t character = takeCharacter(text); character == U'\n') {
            pen = Pen(style.font);
            ++lines;
        } else {
            pen.write(character);
            widest = std::max(widest, pen.end());
        }
    }
    return {widest * style.em().x, lines * lineHeightOf(style)};
}

std::vector<PlacedCharacter> layOutText(std::string_view text, const TextStyle& style,
                                        const Rect& box) {
    const std::vector<Line> lines = breakIntoLines(decodeUtf8(text), style, box.width);
    const float height = lines.size() * lineHeightOf(style);
    float baseline = faceOf(style.font).ascent() * style.size;

    std::vector<PlacedCharacter> placed;
    for (const Line& line : lines) {
        // The line's own width with the height of the whole block: each line is aligned sideways
        // by itself, while all of them share one top edge from which the baseline moves down.
        const Vec2 corner = alignedIn(box, {line.width, height}, style.align).origin();
        Pen pen(style.font);
        for (const char32_t character : line.characters) {
            // Spaces are written too, as they move the pen, though they are not placed.
            const Vec2 at = corner + Vec2(pen.write(character) * style.em().x, baseline);
            if (character > U' ') placed.push_back({character, at});
        }
        baseline += lineHeightOf(style);
    }
    return placed;
}

float bestFitSize(std::string_view text, const TextStyle& style, Vec2 box, float smallest) {
    constexpr float shrinkPerTry = 0.95f;
    const std::u32string characters = decodeUtf8(text);
    TextStyle tried = style;
    // Ends at the floor whether or not the text fits there. From 20 with a smallest of 18 it tries
    // 20, 19 and 18.05, then returns 18 untested. The floor of 1 ends the loop when smallest is 0,
    // and a style already at or below the floor keeps its size.
    while (tried.size > std::max(smallest, 1.0f) && !fits(characters, tried, box)) {
        tried.size = std::max(tried.size * shrinkPerTry, smallest);
    }
    return tried.size;
}

}  // namespace engine
