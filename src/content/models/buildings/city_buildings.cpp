/*
 * Puts up city buildings as stacks of flat-roofed blocks, each starting at the height where the
 * one below ends, and finishes them with a mast, a spire, a pitched roof or clutter. Towers and
 * town buildings take their cladding, style and clutter from the caller's generator, one draw
 * after another. The same state therefore gives the same building, and a draw that is added,
 * dropped or moved changes whatever is made after it.
 */
#include "content/models/buildings/city_buildings.h"

#include "content/models/buildings/houses.h"

namespace content {
namespace {

using namespace palette;

constexpr Cladding towerCladdings[] = {{Facade::curtain, Color::hex(0x9fd4ff)},
                                       {Facade::curtain, Color::hex(0x8fe6dc)},
                                       {Facade::curtain, Color::hex(0x6f9fe0)},
                                       {Facade::curtain, white},
                                       {Facade::ribbon, white},
                                       {Facade::ribbon, cream},
                                       {Facade::sash, Color::hex(0xf0d2a8)},
                                       {Facade::ribbon, Color::hex(0xe8a083)}};

constexpr Cladding townCladdings[] = {
    {Facade::sash, Color::hex(0xdd7f62)},  {Facade::sash, cream},
    {Facade::sash, Color::hex(0xf2c879)},  {Facade::flats, white},
    {Facade::flats, Color::hex(0xf7bfa5)}, {Facade::flats, Color::hex(0xb5dbe8)},
    {Facade::flats, Color::hex(0xf9e39b)}, {Facade::ribbon, Color::hex(0xdfe6ea)},
    {Facade::sash, Color::hex(0xbfdcb4)}};

constexpr Color roofColors[] = {concrete, Color::hex(0x9aa0a8), Color::hex(0x7d8692),
                                Color::hex(0xc7b39a)};

constexpr float shopHeight = 4.6f;

// Rounds to the nearest storey, up or down: 50 becomes 14 storeys, or 50.4. Anything under half a
// storey becomes 0.
float inWholeStoreys(float height) {
    return std::round(height / storeyHeight) * storeyHeight;
}

// Two-sided, because the inner face is seen from the roof.
Shape parapet(const Plan& plan, float height, Color color) {
    const Shape outside = wallsOn(plan, height, height + 0.9f, {Facade::plain, color});
    return outside.twoSided();
}

Shape airConditioner() {
    return block({3, 1.3f, 2}, silver) + disc(0.7f, 6).at({0, 1.33f, 0}).painted(gunmetal);
}

Shape waterTank() {
    return lathed({{0.9f, 0}, {1.6f, 1}, {1.6f, 3.6f}, {0, 4.6f}}, 7).painted(wood);
}

Shape solarPanels() {
    return sheet({5, 1.6f})
        .turned({-25, 0, 0})
        .at({0, 0.6f, -1})
        .inRow(2, {0, 0, 2.2f})
        .painted(navy)
        .twoSided();
}

// Things stand in the corners, which leaves the middle free to land on.
Prop roofClutter(Vec2 size, float height, Random& random) {
    // Built on the first call and reused for each later roof. The air conditioner is listed twice
    // to make it twice as likely as either of the others.
    static const Shape things[] = {airConditioner(), airConditioner(), waterTank(), solarPanels()};
    // The corners lie 4 in from each edge, so a roof 20 wide has them at -6 and 6. The size must
    // exceed 8 both ways, or the corners change sides.
    Plan corners = rectangle(size - 8.0f);
    // Rotating the list picks the corner that gets the cream block. The next two get a random
    // thing each, and the last stays empty.
    std::ranges::rotate(corners, corners.begin() + random.below(4));
    Prop prop{.trim = block({4.4f, 2.8f, 3.6f}, cream).at(atHeight(corners[0], height))};
    for (const Vec2 corner : {corners[1], corners[2]})
        prop.clutter += random.oneOf(things).at(atHeight(corner, height));
    return prop;
}

Prop mast(float foot, float height) {
    return {.body = (column(0.7f, 0.35f, height * 0.6f, white, 4) +
                     column(0.35f, 0, height * 0.4f, red, 4).at({0, height * 0.6f, 0}))
                        .at({0, foot, 0})};
}

Prop steppedShaft(Vec2 size, float bottom, float top, Cladding cladding) {
    // Both setbacks are snapped to whole storeys so that no row of windows is cut. A top of 100.8
    // gives 61.2 and 86.4. The top has to be well above the bottom, or the first stage would have
    // no height.
    const float first = inWholeStoreys(top * 0.62f), second = inWholeStoreys(top * 0.86f);
    Prop prop = flatRoofed(rectangle(size), bottom, first, cladding);
    prop += flatRoofed(rectangle(size * 0.78f), first, second, cladding);
    prop += flatRoofed(rectangle(size * 0.52f), second, top, cladding);
    return prop += mast(top, 18);
}

Prop spiredShaft(Vec2 size, float bottom, float top, Cladding cladding) {
    Prop prop = flatRoofed(rectangle(size), bottom, top, cladding);
    // The four-sided cone is turned before it is scaled; the other way round, an oblong roof would
    // skew its base. A radius of 0.6 makes a square with sides of 0.6 * 1.41 = 0.85, so the spire
    // covers 85 percent of the roof each way and leaves a ledge.
    prop.body += column(0.6f, 0, 1, teal, 4)
                     .turned({0, 45, 0})
                     .scaled({size.x, 16, size.y})
                     .faceted()
                     .at({0, top, 0});
    return prop;
}

}  // namespace

Prop flatRoofed(const Plan& plan, float bottom, float top, Cladding cladding, Color roof) {
    return {.walls = wallsOn(plan, bottom, top, cladding),
            .body = lidOn(plan, top, roof),
            .clutter = parapet(plan, top, lerp(cladding.color, white, 0.6f))};
}

Prop tower(Vec3 size, Random& random) {
    const Cladding cladding = random.oneOf(towerCladdings);
    // The shaft stands back 2.5 from the edge of the podium on each side.
    const Vec2 shaft = onMap(size) - 5.0f;
    // Whole storeys are counted from the ground, while the shaft starts above the shops. With a
    // top of 50.4 the shaft is 45.8 high, and its panels fit 13 slightly lower storeys into that.
    const float top = inWholeStoreys(size.y);
    Prop prop = flatRoofed(rectangle(onMap(size)), 0, shopHeight, {Facade::shops, white});
    // One draw settles the shape: below 0.28 stepped, up to 0.38 spired, up to 0.68 chamfered, and
    // a plain slab above that. The first two return early, so they get neither a drawn roof colour
    // nor clutter.
    const float style = random.fraction();
    if (style < 0.28f) return prop += steppedShaft(shaft, shopHeight, top, cladding);
    if (style < 0.38f) return prop += spiredShaft(shaft, shopHeight, top, cladding);
    prop += flatRoofed(style < 0.68f ? chamfered(shaft, 4) : rectangle(shaft), shopHeight, top,
                       cladding, random.oneOf(roofColors));
    return prop += roofClutter(shaft - 3.0f, top, random);
}

Prop townBuilding(Vec3 size, Random& random) {
    const Cladding cladding = random.oneOf(townCladdings);
    const Plan plan = rectangle(onMap(size));
    // Storeys are counted above the shops here: a height of 20 leaves 15.4, which rounds to 4
    // storeys and a top of 19.
    const float top = shopHeight + inWholeStoreys(size.y - shopHeight);
    Prop prop{.walls =
                  wallsOn(plan, 0, shopHeight, {Facade::shops, lerp(cladding.color, white, 0.5f)})};
    // The height is tested first, so a building of 22 or more takes no draw for a pitched roof and
    // goes straight on to the flat one.
    if (size.y < 22 && random.chance(0.5f)) {
        prop.walls += wallsOn(plan, shopHeight, top, cladding);
        return prop += pitchedRoof({size.x, 5.5f, size.z}, cladding.color,
                                   random.chance(0.7f) ? roofTile : slate)
                           .at({0, top, 0});
    }
    prop += flatRoofed(plan, shopHeight, top, cladding, random.oneOf(roofColors));
    return prop += roofClutter(onMap(size), top, random);
}

Prop skyscraperModel(float height, float roofSide) {
    constexpr Cladding glazing{Facade::curtain, Color::hex(0x7cc4ff)};
    constexpr float crown = 3;
    Prop prop = flatRoofed(chamfered(Vec2(roofSide + 26), 9), 0, 11, {Facade::ribbon, white});
    // Two oblong slabs cross around a square core and end at different heights. With a roof side
    // of 40 they measure 52 by 26 and 26 by 52, so each stands out 6 beyond the roof's edge, well
    // below the top.
    prop +=
        flatRoofed(rectangle({roofSide + 12, roofSide - 14}), 11, height * 0.62f, glazing, white);
    prop +=
        flatRoofed(rectangle({roofSide - 14, roofSide + 12}), 11, height * 0.78f, glazing, white);
    prop.walls += wallsOn(rectangle(Vec2(roofSide - 2)), 11, height - crown, glazing);
    const float corner = roofSide / 2 - 1.6f;
    // The outer faces of the corner pillars lie 0.1 inside the roof's edge, so the red crown,
    // which has the full width, covers their tops.
    prop.body += block({3, height - crown, 3}, white).at({corner, 0, corner}).inRing(4);
    prop.body += wallsOn(rectangle(Vec2(roofSide)), height - crown, height, {Facade::plain, red});
    prop.body += lidOn(rectangle(Vec2(roofSide)), height, slate);
    prop.clutter += block({7.6f, 0.02f, 7.6f}, steel)
                        .at({-12, height, -12})
                        .inRow(4, {8, 0, 0})
                        .inRow(4, {0, 0, 8});
    prop.clutter += (block({roofSide - 4, 0.04f, 0.8f}, yellow).at({0, 0, corner - 0.8f}) +
                     block({0.6f, 0.7f, 0.6f}, red).at({corner + 1, 0, corner + 1}))
                        .inRing(4)
                        .at({0, height, 0});
    return prop;
}

Prop fountain() {
    return {
        .trim =
            lathed({{6, 0}, {6, 0.8f}, {5.3f, 0.8f}, {5.3f, 0.4f}}, 14).painted(cream) +
            disc(5.3f, 14).at({0, 0.5f, 0}).painted(shallowWater) +
            lathed({{0.6f, 0}, {0.5f, 2}, {2.2f, 2.6f}, {0.4f, 2.6f}, {0, 5}}, 8).painted(foam)};
}

}  // namespace content
