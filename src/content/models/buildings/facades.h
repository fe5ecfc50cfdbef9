// Walls with windows. All their patterns are in one texture, so that a whole district is one draw
// call. The patterns are pale and take their colour from the wall; their alpha marks the panes.
#pragma once

#include "content/models/buildings/prop.h"
#include "engine/render/texture.h"

namespace content {

enum class Facade {
    plain,
    ribbon,
    curtain,
    flats,
    sash,
    cottage,
    shops,
    ribbed,
    adobe,
    strata,
    caprock
};

inline constexpr float storeyHeight = 3.6f;

const SharedTexture& facades();

// For drawing a plain shape with that texture.
Shape withoutPattern(Shape shape);

// How many bays a wall of that length is divided into.
int baysAlong(float length);

// Where a pattern is in that texture. `across` runs from 0 to 1, and it repeats with each 1 `up`.
Vec2 pointIn(Facade pattern, float across, float up);

struct Cladding {
    Facade facade;
    Color color;
};

// A rectangle with a whole number of bays and storeys. Its foot runs from left to right, as seen
// from the front, and `rise` leads from the foot to the top.
Shape panel(Vec3 left, Vec3 right, Vec3 rise, Cladding cladding);

// A ground plan's corners run anticlockwise, seen from above.
using Plan = std::vector<Vec2>;
Plan rectangle(Vec2 size);
Plan chamfered(Vec2 size, float cut);

Shape wallsOn(const Plan& plan, float bottom, float top, Cladding cladding);
Shape lidOn(const Plan& plan, float height, Color color);

}  // namespace content
