/*
 * Turns one mark into textured quads on the overlay. MarkWriter visits the content: a picture
 * gives one quad, or up to nine if it has borders, and a text gives a quad for each glyph, with a
 * second set beneath for an outline. Both ways end in addQuad, which takes the corners to the
 * screen; until then areas stay in the mark's own coordinates.
 */
#include "engine/ui/mark.h"

#include <algorithm>
#include <span>

#include "engine/render/overlay_list.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

// The four lines that cut a span into its two borders and its middle.
using Cuts = std::array<float, 4>;

// A span from 10 of length 100, with borders of 20 and 30, is cut at 10, 30, 80 and 110.
Cuts cutsOf(float start, float length, float firstBorder, float lastBorder) {
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

// One of the nine pieces, numbered row by row.
Rect sliceOf(const Rect& whole, const Margins& border, int piece) {
    const Cuts across = cutsOf(whole.x, whole.width, border.left, border.right);
    const Cuts down = cutsOf(whole.y, whole.height, border.top, border.bottom);
    // Piece 5 is column 2 of row 1: the right border between its corners.
    const int column = piece % 3;
    const int row = piece / 3;
    return {across[column], down[row], across[column + 1] - across[column],
            down[row + 1] - down[row]};
}

constexpr Rect wholePicture{0, 0, 1, 1};

// Where a piece of a frame lies in another rectangle, that stands for the whole frame.
Rect placedLike(const Rect& piece, const Rect& frame, const Rect& whole) {
    // The frame's size is a divisor, so it must not be zero. A piece from 0.5 of width 0.25, in a
    // frame from 0 to 1, lands at 200 with width 50 in a whole that starts at 100 and is 200 wide.
    const Vec2 scale = whole.size() / frame.size();
    const Vec2 origin = whole.origin() + (piece.origin() - frame.origin()) * scale;
    return {origin.x, origin.y, piece.width * scale.x, piece.height * scale.y};
}

// Holds references to the mark and the overlay, so it must not outlive either; addToOverlay makes
// one for a single visit.
class MarkWriter {
public:
    MarkWriter(const Mark& mark, OverlayList& overlay)
        : brush_(mark.brush), area_(mark.area), overlay_(overlay) {}

    void operator()(const PictureMark& mark) const {
        if (mark.picture.border().total() != Vec2(0)) return addSlices(mark.picture);

        // Half the width of a 100 by 50 picture, shown over 200 by 100, is stretched 4 times
        // across and 2 times down. The larger factor is passed on, so that a drawing is rasterised
        // finely enough for both directions.
        const Vec2 scale = area_.size() / (mark.picture.size() * mark.part.size());
        addShown(placedAt(mark.picture, std::max(scale.x, scale.y)), mark.part, area_);
    }

    void operator()(const TextMark& mark) const {
        TextStyle text = mark.style;
        if (mark.smallestSize) {
            text.size = bestFitSize(mark.text, text, area_.size(), *mark.smallestSize);
        }
        const std::vector<GlyphQuad> quads = glyphAtlas().quadsOf(mark.text, text, area_);
        const OverlayStyle style{.texture = glyphAtlas().texture(),
                                 .clip = brush_.clip,
                                 .distanceField = true,
                                 .outline = GlyphAtlas::inFieldUnits(text.outline)};
        // A text carries the tint in its vertex colours, while a picture carries it in the style
        // and has white vertices. The outline below borrows the alpha of this product, so it fades
        // along with the letters.
        const Color color = text.color * brush_.tint;
        if (text.outline.width > 0) {
            // The outlines go on first, or each would cut into the letter before it.
            addGlyphs(style, quads, text.outline.color.withAlpha(color.a));
        }
        addGlyphs({style.texture, style.clip, true}, quads, color);
    }

private:
    PlacedPicture placedAt(const Picture& picture, float scale) const {
        return picture.placed(scale * brush_.pixelsPerUnit);
    }

    OverlayStyle styleOf(const PlacedPicture& placed) const {
        return {.texture = placed.texture, .clip = brush_.clip, .tint = brush_.tint};
    }

    void addSlices(const Picture& picture) const {
        constexpr int pieces = 9;
        const Margins& border = picture.border();
        // One factor shrinks all the borders when the area is too small for them: borders of 40 in
        // total across a width of 20 are halved, unless the height demands still less. Opposite
        // borders then meet instead of overlapping. The lower limit of 1 avoids a division by zero
        // where a direction has no border.
        const Margins shownBorder =
            border.scaled(std::min({1.0f, area_.width / std::max(border.total().x, 1.0f),
                                    area_.height / std::max(border.total().y, 1.0f)}));
        const Rect whole{0, 0, picture.size().x, picture.size().y};
        // Borders are shown at their own size unless they must shrink, so the scale is 1, and one
        // placing serves all the pieces.
        const PlacedPicture placed = placedAt(picture, 1);
        for (int piece = 0; piece < pieces; ++piece) {
            // The same piece is cut from the picture and from the area, each with its own borders.
            // Corners thus keep their proportions, while the edges and the middle stretch to fill
            // the rest.
            const Rect part = sliceOf(whole, border, piece).scaled(1.0f / whole.size());
            addShown(placed, part, sliceOf(area_, shownBorder, piece));
        }
    }

    // Of a part of the picture, in fractions of it, what shows, stretched over the area. Beyond its
    // edges a picture shows its edge pixels drawn out, which its footprint does not hold.
    void addShown(const PlacedPicture& placed, const Rect& part, const Rect& area) const {
        // An empty part must stop here, as placedLike divides by its size.
        if (part.empty() || area.empty()) return;
        // Clipping to the picture leaves a part unchanged only if it lies wholly inside. A part
        // from 0 to 2 across would be cut to 1, so it counts as outside and is drawn in full.
        const bool inside = part.within(wholePicture) == part;
        const Rect shown = inside ? placed.footprint.within(part) : part;
        if (shown.empty()) return;
        // What shows is mapped twice: from the part to the area for its position, and from the
        // picture to its place in the texture. With a footprint from 0.25 to 0.75 and the whole
        // picture over a width of 100, the quad runs from 25 to 75.
        addQuad(styleOf(placed), placedLike(shown, part, area),
                placedLike(shown, wholePicture, placed.uv), colors::white);
    }

    void addGlyphs(const OverlayStyle& style, std::span<const GlyphQuad> quads, Color color) const {
        for (const auto& [area, uv] : quads) addQuad(style, area, uv, color);
    }

    void addQuad(const OverlayStyle& style, const Rect& area, const Rect& uv, Color color) const {
        if (area.empty()) return;
        const auto corner = [&](float x, float y) {
            // Each corner is transformed by itself, so a rotated brush gives a rotated quad.
            return OverlayVertex{brush_.toScreen.point(area.at({x, y})), uv.at({x, y}), color};
        };
        overlay_.addQuad(style, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

    const Brush& brush_;
    const Rect& area_;
    OverlayList& overlay_;
};

}  // namespace

void addToOverlay(const Mark& mark, OverlayList& overlay) {
    std::visit(MarkWriter(mark, overlay), mark.content);
}

}  // namespace engine
