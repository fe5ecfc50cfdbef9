// How a text looks. Both fonts cover the Latin, Greek, Cyrillic and Arabic scripts.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/align.h"

namespace engine {

enum class Font { regular, bold };

struct TextOutline {
    float width = 0;  // as a part of the text's size; no more than 0.14 shows
    Color color = colors::black;
};

struct TextStyle {
    Font font = Font::bold;
    float size = 16;  // of the em square, in the units of the box that holds the text
    Color color = colors::white;
    TextOutline outline;
    Align align = Align::centre;
    bool wrap = false;    // lines break between words at the box's width
    float narrowing = 1;  // below 1 the letters are condensed

    Vec2 em() const { return {size * narrowing, size}; }
};

}  // namespace engine
