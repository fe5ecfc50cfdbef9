// A font file, opened on first use. Its measures are in ems, so they hold at every size; x runs
// right from the pen and y down from the baseline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/text_style.h"

namespace engine {

struct GlyphShape {
    ByteGrid coverage;
    Vec2 corner{0};  // of the grid's top left, in its own pixels from the pen
};

class FontFace {
public:
    static constexpr int pixelsPerEm = 56;

    explicit FontFace(const std::string& path);
    ~FontFace();

    float ascent() const;
    float lineHeight() const;

    bool hasGlyph(char32_t character) const;

    // How far the pen moves for a character, and how much further between a pair.
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    GlyphShape shapeOf(char32_t character);

private:
    struct File;

    std::unique_ptr<File> file_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

FontFace& faceOf(Font font);

}  // namespace engine
