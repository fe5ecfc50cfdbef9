/*
 * Decorates a hull by laying coloured patches over its skin, without changing the skin itself.
 * Stripes, doors, vents and frames collect in the trim, panes in the glass, and letters in a mesh
 * of their own that is drawn with the glyph atlas. Layer numbers decide what covers what, so a new
 * decoration needs a layer that fits between the existing ones.
 */
#include "content/helicopters/kit/airframe.h"

#include "engine/ui/text/glyph_atlas.h"

namespace content {
namespace {

constexpr int frameLayer = 3;
constexpr int paneLayer = 4;
constexpr float frameWidth = 0.04f;
constexpr float gapWidth = 0.022f;
// Longer than any hull here needs, for figures that should be cut off by the skin and not by their
// own ends.
constexpr float anyLength = 20;

// Dark below and pale above, as if the sky were in it.
Shape tinted(const Shape& pane) {
    const Bounds bounds = pane.bounds();
    return pane.painted([&](const Vertex& vertex) {
        // Runs from 0 at the pane's lowest vertex to 1 at its highest, so each pane has the whole
        // range of shades, however small it is.
        const float height = fractionBetween(bounds.low.y, bounds.high.y, vertex.position.y);
        return lerp(palette::navy.shaded(0.5f), palette::glass.shaded(1.35f), height);
    });
}

// The reader's right is toward the nose on the right side, and toward the tail on the left.
Shape glyphOn(const Shape& skin, const GlyphQuad& glyph, Vec2 centre, float side) {
    // Glyph y grows downward and hull y upward, hence the -1. On the left, a glyph area from 1 to
    // 2 covers z from -1 to -2 off the centre, so the text does not read backward.
    const Vec2 toHull(side, -1);
    const Vec2 first = centre + glyph.area.at({0, 0}) * toHull;
    const Vec2 last = centre + glyph.area.at({1, 1}) * toHull;
    // A figure seen from the side marks both flanks, so the skin is first cut down to the flank on
    // this side.
    const Shape half =
        patch(skin, rectangle({0, -anyLength}, {side * anyLength, anyLength}), SeenFrom::front, 0);
    Shape shape = patch(half, rectangle(first, last), SeenFrom::side, frameLayer);
    for (Vertex& vertex : shape.vertices) {
        // Computed from the position, so a letter that runs over the edge of the skin is cut and
        // not squeezed. On the left both differences are negative, and the fraction still goes
        // from 0 to 1.
        vertex.uv =
            glyph.uv.at((Vec2(vertex.position.z, vertex.position.y) - first) / (last - first));
    }
    return shape;
}

}  // namespace

void Airframe::stripe(const Shape& skin, const Figure& figure, Color color, int layer) {
    trim += patch(skin, figure, SeenFrom::side, layer).painted(color);
}

void Airframe::window(const Shape& skin, const Figure& figure, float cornerRadius) {
    const Figure pane = cornerRadius > 0 ? withRoundCorners(figure, cornerRadius) : figure;
    // The black figure is larger by the frame width and one layer lower, so a rim of it shows
    // round the pane.
    stripe(skin, grown(pane, frameWidth), palette::black, frameLayer);
    glass += tinted(patch(skin, pane, SeenFrom::side, paneLayer));
}

void Airframe::windscreen(const Shape& skin, const Figure& figure,
                          const std::vector<float>& posts) {
    window(skin, figure, 0);
    // The posts are cut from the pane, not from the skin, so they end where the glass does.
    const Shape pane = patch(skin, figure, SeenFrom::side, paneLayer);
    for (const float x : posts) {
        const Figure post = stroke({-anyLength, x}, {anyLength, x}, 1.5f * frameWidth);
        trim += patch(pane, post, SeenFrom::above).painted(palette::black);
    }
}

void Airframe::portholes(const Shape& skin, Vec2 first, Vec2 stride, int count, float radius) {
    // With first at z = 1 and a stride of -0.8, three portholes sit at 1, 0.2 and -0.6. A count of
    // 0 draws none.
    for (; count > 0; --count, first += stride) window(skin, circle(first, radius), 0);
}

void Airframe::vents(const Shape& skin, Figure first, float stride, int count) {
    for (; count > 0; --count) {
        stripe(skin, first, palette::black, frameLayer);
        // A corner's x is the position along the hull, so the row runs lengthwise at one height.
        for (Vec2& corner : first) corner.x += stride;
    }
}

void Airframe::door(const Shape& skin, const Figure& figure, Vec2 handle) {
    for (std::size_t corner = 0; corner < figure.size(); ++corner) {
        // The remainder joins the last corner to the first: with four corners, the last stroke
        // goes from 3 to 0.
        const Figure gap = stroke(figure[corner], figure[(corner + 1) % figure.size()], gapWidth);
        stripe(skin, gap, palette::gunmetal, frameLayer);
    }
    const Vec2 reach(0.09f, 0.022f);
    stripe(skin, rectangle(handle - reach, handle + reach), palette::black, paneLayer);
}

void Airframe::letter(const Shape& skin, std::string_view text, Vec2 centre, float size,
                      Color color) {
    for (const GlyphQuad& glyph : glyphAtlas().quadsOf(text, {.size = size}, {})) {
        for (const float side : {-1.0f, 1.0f})
            lettering += glyphOn(skin, glyph, centre, side).painted(color);
    }
    // Taken after quadsOf(), so that the texture belongs to the atlas that those letters'
    // coordinates refer to.
    glyphs = glyphAtlas().texture();
}

void Airframe::lamp(Vec3 position, Color color, float radius) {
    lamps += ball(radius, 6).at(position).painted(color);
}

void Airframe::navigationLights(Vec3 right) {
    lamp(right, palette::green.shaded(1.4f));
    // Mirrored in x, so the given position must be the one on the right.
    lamp(right * Vec3(-1, 1, 1), palette::red.shaded(1.2f));
}

}  // namespace content
