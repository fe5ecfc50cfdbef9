// A note of one picture or text on the screen. Painting only takes such notes, which is cheap;
// glyphs, pixels and triangles are made from them only when a frame is really rendered.
#pragma once

#include <optional>
#include <variant>

#include "engine/ui/picture.h"
#include "engine/ui/plane_transform.h"
#include "engine/ui/text/text_style.h"

namespace engine {

class OverlayList;

// Everything about a mark that does not depend on what it shows.
struct Brush {
    int depth = 0;  // lower is in front
    Color tint;
    PlaneTransform toScreen;
    std::optional<Rect> clip;  // in screen pixels
    float pixelsPerUnit = 1;   // the scale that drawings are rasterised for
};

struct PictureMark {
    Picture picture;
    Rect part;  // in fractions of the picture, from its top left
};

struct TextMark {
    std::string text;
    TextStyle style;
    std::optional<float> smallestSize;  // if the text shrinks to fit
};

struct Mark {
    Brush brush;
    Rect area;
    std::variant<PictureMark, TextMark> content;
};

void addToOverlay(const Mark& mark, OverlayList& overlay);

}  // namespace engine
