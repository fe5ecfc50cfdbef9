// Arabic letters change form with their neighbours and run from right to left. The two are dealt
// with apart: a text is shaped once and stays in reading order, so that it can still be joined to
// others, typed out and broken into lines; each finished line is then put into drawing order.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ShapingOptions {
    bool keepDiacritics = true;
    bool arabicIndicDigits = true;
};

// The text with its Arabic letters in their joined forms, in reading order.
std::string shapeArabic(std::string_view text, ShapingOptions options = {});

// Whether the first letter that has a direction runs from right to left.
bool readsRightToLeft(std::u32string_view paragraph);

// One line of a paragraph as it is seen from left to right, with its brackets mirrored.
std::u32string inDrawingOrder(std::u32string_view line, bool rightToLeft);

}  // namespace engine
