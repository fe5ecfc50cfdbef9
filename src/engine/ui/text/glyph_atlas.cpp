/*
 * Turns text into textured quads and makes the distance field of each glyph the first time it is
 * asked for. quadsOf lays the text out and looks up every placed character through glyph; a miss
 * goes to add, which takes the shape from the font face, reserves a place for its field and copies
 * the field into the texture's alpha. The cache, the row being filled and the texture change
 * together, so a place is never handed out twice.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/log.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

// It grows as glyphs come, since every new one has the whole of it uploaded again. At its tallest
// it has room for about 700: several scripts in both fonts.
constexpr int atlasWidth = 2048;
constexpr int atlasGrowth = 128;
constexpr int tallestAtlas = 1280;

constexpr int spread = 10;
constexpr float widestOutline = 0.4f;  // in field units; the rest is room for the soft edge
constexpr float pixelsPerEm = FontFace::pixelsPerEm;

void copyToAlpha(const ByteGrid& field, Image& image, glm::ivec2 corner) {
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            image.pixel(corner.x + x, corner.y + y).a = field.at(x, y);
        }
    }
}

// A new texture, so that what has been laid out on the old one stays right.
SharedTexture grownFrom(const Image& old) {
    // The width stays the same, so each old pixel keeps its offset and a plain copy puts all rows
    // back in place.
    Image image(atlasWidth, old.height() + atlasGrowth, colors::white.withAlpha(0));
    std::copy_n(old.data(), old.width() * old.height(), image.data());
    return share(std::move(image), {.repeats = false, .mipmaps = false});
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(grownFrom({})) {}

std::vector<GlyphQuad> GlyphAtlas::quadsOf(std::string_view text, const TextStyle& style,
                                           const Rect& box) {
    std::vector<GlyphQuad> quads;
    for (const auto& [character, pen] : layOutText(text, style, box)) {
        const auto& [area, uv] = glyph(style.font, character);
        if (!area.empty()) quads.push_back({area.scaled(style.em()).moved(pen), uv});
    }
    // Scaled only once all glyphs are in, since any lookup above may have made the texture taller.
    // A v of 64 pixels is 0.5 of a height of 128, but 0.25 once the height is 256.
    for (GlyphQuad& quad : quads) quad.uv = quad.uv.scaled(1.0f / texture_->size());
    return quads;
}

Outline GlyphAtlas::inFieldUnits(TextOutline outline) {
    // The width times pixelsPerEm is in pixels, and one field unit spans 2 * spread of them. A
    // width of 0.1 gives 5.6 / 20 = 0.28, while 0.15 would give 0.42 and is held at 0.4.
    return {outline.color, std::min(outline.width * pixelsPerEm / (2 * spread), widestOutline)};
}

const GlyphQuad& GlyphAtlas::glyph(Font font, char32_t character) {
    // The entry stays even when add returns an empty quad, so a glyph without marks or room is not
    // tried, or logged, again.
    const auto [known, isNew] = glyphs_.try_emplace({font, character});
    if (isNew) known->second = add(font, character);
    return known->second;
}

GlyphQuad GlyphAtlas::add(Font font, char32_t character) {
    const GlyphShape shape = faceOf(font).shapeOf(character);
    if (shape.coverage.bytes.empty()) return {};

    const ByteGrid field = distanceField(shape.coverage, spread);
    const std::optional<Rect> place = reserve(Vec2(field.width, field.height));
    if (!place) {
        logWarning("No room is left for the glyph U+{:04X}", static_cast<unsigned>(character));
        return {};
    }
    copyToAlpha(field, texture_->edit(), place->origin());
    // The field starts one spread to the left of the coverage and one above it.
    const Rect area{shape.corner.x - spread, shape.corner.y - spread, place->width, place->height};
    return {area.scaled(Vec2(1 / pixelsPerEm)), *place};
}

std::optional<Rect> GlyphAtlas::reserve(Vec2 size) {
    // A full row is closed at the height of its tallest glyph, and the next starts empty right
    // below it.
    if (row_.width + size.x > atlasWidth) row_ = {.y = row_.y + row_.height};
    if (row_.y + size.y > tallestAtlas) return std::nullopt;
    while (row_.y + size.y > texture_->size().y) texture_ = grownFrom(texture_->image());

    const Rect place{row_.width, row_.y, size.x, size.y};
    row_.width += size.x;
    row_.height = std::max(row_.height, size.y);
    return place;
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas atlas;
    return atlas;
}

}  // namespace engine
