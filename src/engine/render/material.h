// How a surface looks. Its colour is the product of the vertex colour, the material's colour and
// the texture; the shading says what light does with that, and the blending how the result meets
// what is behind it.
#pragma once

#include "engine/render/texture.h"

namespace engine {

enum class Shading {
    lit,
    unlit,
    // Ripples that mirror the sky and catch the sun. The surface colour is that of the depths, and
    // its alpha how much they hide the bed. Needs no texture; wants Blending::alpha.
    water,
    // The atmosphere's graded sky, sun and clouds, as seen in the direction of the surface.
    sky,
    // Unlit shapes that stay sharp at any size: the texture's alpha is a distance, 0.5 on the edge
    // and more inside. Wants Blending::alpha.
    distanceField,
    // Pictures laid flat on the screen, as the interface's: the texture times the material's
    // colour, unlit, unfogged and unsharpened, or without one the corners' colour. Wants
    // Blending::alpha.
    flat,
};

enum class Blending {
    opaque,
    cutOut,  // opaque where alpha is above a half, absent elsewhere
    alpha,
    additive,
};

// A rim around a distance-field shape. Its width is in the field's units, below 0.5.
struct Outline {
    Color color = colors::black;
    float width = 0;

    bool operator==(const Outline&) const = default;
};

// Lower orders are drawn first. Within one, solid things go near to far and the others far to near.
namespace drawOrder {
inline constexpr int first = 1000;
inline constexpr int solid = 2000;
inline constexpr int cutOut = 2200;
inline constexpr int farSolid = 2300;
inline constexpr int terrain = 2400;
inline constexpr int sky = 2500;
inline constexpr int water = 2800;
inline constexpr int transparent = 3000;
inline constexpr int flares = 4000;
}  // namespace drawOrder

struct Material {
    Shading shading = Shading::lit;
    Blending blending = Blending::opaque;
    Color color;

    SharedTexture texture;
    Vec2 tiling{1};
    Vec2 offset{0};  // in texture widths, added after tiling

    // In an opaque material the texture's alpha says where these two apply, so that one picture
    // can hold matt walls and windows that shine by day and glow by night.
    float gloss = 0;  // 0 matt, 0.4 paint, 1 glass: highlights and a reflection of the sky
    Color glow = colors::black;  // light of its own

    Outline outline;

    bool twoSided = false;
    bool fogged = true;
    bool alwaysInFront = false;

    // Lets a road or a decal win over the surface it lies on, even where that sticks out by about
    // this many pixels. Use 2 on terrain, and 1 more for each layer on top.
    float depthBias = 0;

    std::optional<int> order;  // if not that of its kind

    bool transparent() const {
        return blending == Blending::alpha || blending == Blending::additive;
    }
};

using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
