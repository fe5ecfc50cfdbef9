// The looks of the immediate-mode pass, by name. Sizes are screen pixels, so whoever draws with a
// style sets them for the screen.
#pragma once

#include <map>

#include "engine/ui/picture.h"
#include "engine/ui/text/text_style.h"

namespace engine {

struct Style {
    TextStyle text;
    Margins padding;
    Picture background;

    // The room that a text takes, with the padding.
    Vec2 measure(std::string_view content) const;
};

struct Skin {
    Style label;
    Style button;
    std::map<std::string, Style, std::less<>> styles;

    // An unknown name is a fault.
    Style& style(std::string_view name);

    void setDefaultFont(Font font) { label.text.font = button.text.font = font; }
};

}  // namespace engine
