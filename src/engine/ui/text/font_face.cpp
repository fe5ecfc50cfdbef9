/*
 * Reads measures and glyph bitmaps from font files through FreeType. Measures are taken unscaled
 * and returned in ems, so they hold at any text size, while bitmaps are in pixels at one fixed
 * size. Advances and kernings are remembered after the first request; shapes are rendered anew on
 * every call.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/fault.h"
#include "engine/storage/asset_files.h"

namespace engine {

struct FontFace::File {
    // Closing the library also frees the face opened from it.
    ~File() { FT_Done_FreeType(library); }

    // With 2048 units to the em, 1024 become 0.5.
    float toEms(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }
    FT_UInt glyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(const std::string& path) : file_(std::make_unique<File>()) {
    // The order matters, as each call needs what the one before it opened.
    const bool opened = FT_Init_FreeType(&file_->library) == 0 &&
                        FT_New_Face(file_->library, path.c_str(), 0, &file_->face) == 0 &&
                        FT_Set_Pixel_Sizes(file_->face, 0, pixelsPerEm) == 0;
    require(opened, "cannot open font", path);
}

FontFace::~FontFace() = default;

float FontFace::ascent() const {
    return file_->toEms(file_->face->ascender);
}

float FontFace::lineHeight() const {
    return file_->toEms(file_->face->height);
}

bool FontFace::hasGlyph(char32_t character) const {
    return file_->glyphOf(character) != 0;
}

float FontFace::advance(char32_t character) {
    const auto [known, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(file_->face, file_->glyphOf(character), FT_LOAD_NO_SCALE, &units);
        // Stays zero if FreeType fails. A character the font lacks gets the advance of glyph 0.
        known->second = file_->toEms(units);
    }
    return known->second;
}

float FontFace::kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" are kept apart.
    const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        FT_Vector units{};
        FT_Get_Kerning(file_->face, file_->glyphOf(left), file_->glyphOf(right),
                       FT_KERNING_UNSCALED, &units);
        known->second = file_->toEms(units.x);
    }
    return known->second;
}

GlyphShape FontFace::shapeOf(char32_t character) {
    // A glyph that cannot be rendered gives an empty shape.
    if (FT_Load_Char(file_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};

    // FreeType reuses this slot for the next glyph, so the pixels are copied out.
    const FT_GlyphSlotRec& glyph = *file_->face->glyph;
    ByteGrid coverage(static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows));
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            // Rows are a pitch apart, which may be more than the width.
            coverage.at(x, y) = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
    }
    // FreeType counts the top upward from the baseline; here y runs down, so 20 becomes -20.
    return {std::move(coverage), Vec2(glyph.bitmap_left, -glyph.bitmap_top)};
}

FontFace& faceOf(Font font) {
    // Both fonts are opened on the first call, whichever is asked for.
    static FontFace regular(shippedPath("fonts/DejaVuSans.ttf"));
    static FontFace bold(shippedPath("fonts/DejaVuSans-Bold.ttf"));
    return font == Font::bold ? bold : regular;
}

}  // namespace engine
