// The family look of the screens: white bold letters with a navy outline, on rounded navy panels.
#pragma once

#include "content/palette.h"
#include "engine/ui/picture.h"
#include "engine/ui/text/text_style.h"

namespace content::look {

inline TextStyle outlined(float size, Align align = Align::centre, Color color = colors::white) {
    return {.size = size, .color = color, .outline = {0.1f, palette::navy}, .align = align};
}

inline TextStyle paragraph(float size, Color color = colors::white) {
    TextStyle style = outlined(size, Align::centre, color);
    style.wrap = true;
    return style;
}

inline Picture panel() {
    return Picture::load("img/panels/panel").sliced(Margins::all(22));
}
inline Picture button() {
    return Picture::load("img/panels/button").sliced(Margins::all(18));
}
inline Picture starOn() {
    return Picture::load("img/star_on");
}
inline Picture starOff() {
    return Picture::load("img/star_off");
}

}  // namespace content::look
