// One texture that holds the distance field of every glyph drawn so far. A glyph is added when it
// is first asked for and never moves, so one copy serves all sizes, on the screen and in the world.
#pragma once

#include <map>

#include "engine/render/material.h"
#include "engine/ui/text/text_style.h"

namespace engine {

struct GlyphQuad {
    Rect area;
    Rect uv;
};

class GlyphAtlas {
public:
    GlyphAtlas();

    // The text laid out in the box, with y running down.
    std::vector<GlyphQuad> quadsOf(std::string_view text, const TextStyle& style, const Rect& box);

    // It is replaced as the atlas grows: take it after the quads that it is for.
    const SharedTexture& texture() const { return texture_; }
    static Outline inFieldUnits(TextOutline outline);

private:
    // Its area is in ems from the pen, and its uv in pixels.
    const GlyphQuad& glyph(Font font, char32_t character);
    GlyphQuad add(Font font, char32_t character);
    std::optional<Rect> reserve(Vec2 size);

    SharedTexture texture_;
    std::map<std::pair<Font, char32_t>, GlyphQuad> glyphs_;
    Rect row_;  // what is taken of the row that is being filled
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
