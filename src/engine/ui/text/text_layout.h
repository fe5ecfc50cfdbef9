// Breaks a text into lines and places its characters in a box, in the units of the style's size
// and with y running down. Nothing here needs a screen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"

namespace engine {

struct PlacedCharacter {
    char32_t character;
    Vec2 pen;  // on the baseline
};

// The size of a text whose lines break only at its line feeds.
Vec2 measureText(std::string_view text, const TextStyle& style);

// The characters that leave a mark, line by line from left to right.
std::vector<PlacedCharacter> layOutText(std::string_view text, const TextStyle& style,
                                        const Rect& box);

// The largest size, from the style's own down to `smallest`, at which the text fits the box.
float bestFitSize(std::string_view text, const TextStyle& style, Vec2 box, float smallest);

}  // namespace engine
