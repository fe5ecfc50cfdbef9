/*
 * Turns a text into a mesh of one quad for each glyph and hands that mesh to the surfaces of the
 * model. Whether there is a second surface, for the outline, is settled at construction from the
 * style; a change of text or font afterwards rebuilds only the mesh and sets the atlas texture
 * again.
 */
#include "engine/ui/widgets/world_text.h"

#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

// The letters, and behind them their outlines, which would otherwise cut into their neighbours.
Model lettersIn(const TextStyle& style, float visibleDistance) {
    Material letters{
        .shading = Shading::distanceField, .blending = Blending::alpha, .color = style.color};
    Model model{.surfaces = {{.material = makeMaterial(letters)}},
                .visibleDistance = visibleDistance};
    if (style.outline.width > 0) {
        letters.color = style.outline.color;
        letters.outline = GlyphAtlas::inFieldUnits(style.outline);
        letters.order = drawOrder::transparent - 1;
        model.surfaces.push_back({.material = makeMaterial(letters)});
    }
    return model;
}

void addGlyph(Mesh& mesh, const GlyphQuad& glyph) {
    const auto corner = [&](float x, float y) {
        const Vec2 point = glyph.area.at({x, y});
        // Glyph areas count y downward and the world counts it upward, hence the minus. The normal
        // points back at the reader, who looks along z.
        return mesh.addVertex({{point.x, -point.y, 0}, -worldForward, glyph.uv.at({x, y})});
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    mesh.addQuad(corners[0], corners[1], corners[2], corners[3]);
}

}  // namespace

WorldText::WorldText(Definition definition)
    : MeshView(lettersIn(definition.style, definition.visibleDistance)), style_(definition.style) {
    setText(std::move(definition.text));
}

void WorldText::setText(std::string text) {
    // The stored text starts empty, so constructing with an empty text stops here and builds no
    // mesh.
    if (text == text_) return;
    text_ = std::move(text);
    rebuild();
}

void WorldText::setFont(Font font) {
    style_.font = font;
    rebuild();
}

void WorldText::rebuild() {
    Mesh mesh;
    for (const GlyphQuad& glyph : glyphAtlas().quadsOf(text_, style_, {})) addGlyph(mesh, glyph);
    // A text that yields no quads sets a null mesh, which takes the place of the former one.
    const SharedMesh shared = mesh.indices.empty() ? nullptr : share(std::move(mesh));
    for (std::size_t surface = 0; surface < surfaceCount(); ++surface) {
        setMesh(shared, surface);
        material(surface)->texture = glyphAtlas().texture();
    }
}

}  // namespace engine
