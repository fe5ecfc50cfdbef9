/*
 * Builds the ships, cranes, sheds and shore works of a harbour. The ship and both boats share
 * hull, which takes an outline from deckPlan and raises walls and a deck on it, with the waterline
 * at y = 0. Whatever stands on a deck is modelled from its own foot and then lifted by the deck's
 * height. The container ship loads its stacks one after another from a single generator, so the
 * order of those calls decides the cargo.
 */
#include "content/models/buildings/harbour_works.h"

#include "content/models/buildings/city_buildings.h"
#include "content/models/buildings/houses.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec3 containerSize{3, 3, 11.5f};

// The outline of a deck, with a square stern and a pointed bow.
Plan deckPlan(Vec2 size) {
    // The bow takes 1.1 times the beam, but at most half the length. A ship of 28 by 170 narrows
    // over its last 30.8.
    const float x = size.x / 2, z = size.y / 2, bow = std::min(size.x * 1.1f, z);
    // The corners run anticlockwise from the stern, as wallsOn and lidOn need them; another order
    // would turn the sides and the deck inside out.
    return {{-x * 0.8f, -z},
            {x * 0.8f, -z},
            {x, x - z},
            {x, z - bow},
            {x * 0.65f, z - bow * 0.4f},
            {0, z},
            {-x * 0.65f, z - bow * 0.4f},
            {-x, z - bow},
            {-x, x - z}};
}

// Its sides lean out from the waterline.
Shape hull(Vec3 size, Color paint, Color stripe, Color deck) {
    const Plan plan = deckPlan(onMap(size));
    // The stripe reaches from 0.3 of the height below the waterline to 0.2 above it. Nothing
    // closes the bottom, which stays under water.
    const Shape sides = wallsOn(plan, -0.3f * size.y, 0.2f * size.y, {}).painted(stripe) +
                        wallsOn(plan, 0.2f * size.y, size.y, {}).painted(paint);
    const auto flare = [&](Vec3 point) {
        // The share is 0.9 at the waterline and exactly 1 at deck height, so the warped sides
        // still meet the deck, which is added without warping. Points are drawn toward the origin,
        // so the outline has to be centred on it.
        const float share = 0.9f + 0.1f * point.y / size.y;
        return point * Vec3(share, 1, share);
    };
    return sides.warped(flare) + lidOn(plan, size.y, deck);
}

Prop shipsBridge(float deck) {
    Prop prop = flatRoofed(rectangle({22, 11}), 0, 14.4f, {Facade::sash, white}, white);
    prop += flatRoofed(rectangle({28, 8}), 14.4f, 18, {Facade::ribbon, white}, white);
    prop.body +=
        (column(2.4f, 2.2f, 19, red) + column(2.2f, 2.1f, 2, black).at({0, 19, 0})).at({0, 0, -7});
    prop.trim +=
        (strut({0, 18, 0}, {0, 26, 0}, 0.5f) + strut({-3, 23, 0}, {3, 23, 0}, 0.4f)).painted(white);
    // Modelled with the deck at y = 0 and the funnel behind, then moved aft. The offset of -73
    // suits a hull 170 long, whose stern is at -85.
    return prop.at({0, deck, -73});
}

}  // namespace

Prop warehouse(Vec3 size, Color paint) {
    Prop prop = gabled(size, 3, {Facade::ribbed, paint}, Color::hex(0x9fa9b5));
    // Makes the band of windows stand out 0.15 from each wall, so that the two surfaces do not
    // coincide.
    const Vec2 plan = onMap(size) + 0.3f;
    prop.walls += wallsOn(rectangle(plan), size.y - 5.6f, size.y - 3.2f, {Facade::ribbon, white});
    const Shape crates = block(Vec3(1.6f), wood).inRow(2, {1.8f, 0, 0}) +
                         block(Vec3(1.4f), wheat).at({0.8f, 1.6f, 0}) +
                         column(0.5f, 0.5f, 1.3f, blue, 6).at({-2, 0, 0});
    prop.clutter += crates.at({0, 0, size.z / 2 + 0.9f}).inRing(2);
    const Shape door = block({6.6f, 6.3f, 0.2f}, white) + block({6, 6, 0.4f}, gunmetal);
    // One door is mirrored to the other half of its wall, then turned to the opposite wall, which
    // makes four.
    prop.trim += door.at({size.x / 4, 0, size.z / 2}).withMirror().inRing(2);
    prop.clutter += column(0.8f, 0.8f, 1.4f, silver, 6)
                        .at({-size.x / 3, size.y - 0.2f, 0})
                        .inRow(3, {size.x / 3, 0, 0});
    return prop;
}

Prop containerStack(int abreast, int highest, Random& random) {
    constexpr Color paints[] = {red, blue, orange, teal, yellow, white, green, rust};
    const Plan plan = rectangle(onMap(containerSize));
    Prop prop;
    for (int pile = 0; pile < abreast; ++pile) {
        // Centres the row for odd and even numbers alike: 7 piles stand from -9.6 to 9.6, and 2 at
        // -1.6 and 1.6. Dividing by 2.0f keeps the half that integers would drop.
        const Vec3 foot((pile - (abreast - 1) / 2.0f) * (containerSize.x + 0.2f), 0, 0);
        const int count = random.between(1, highest + 1);
        for (int level = 0; level < count; ++level) {
            const Color paint = random.oneOf(paints);
            const float bottom = level * containerSize.y, top = bottom + containerSize.y;
            prop.walls += wallsOn(plan, bottom, top, {Facade::ribbed, paint}).at(foot);
            // Only the top container needs a lid, since the others are covered by the one above.
            if (level + 1 == count) prop.body += lidOn(plan, top, paint.shaded(0.9f)).at(foot);
        }
    }
    return prop;
}

Prop gantryCrane(Color paint) {
    constexpr float girder = 36, apex = 54;
    // One side of the crane, at x = 7. The slanting strut added below ends at x = 0, so it meets
    // its mirror image at the apex.
    Shape side = block({1.6f, girder, 1.6f}, paint).at({7, 0, -8}).inRow(2, {0, 0, 16});
    side += beam({7, 14, -8}, {7, 14, 8}, 1.3f) + strut({7, 14, -8}, {7, girder, 8}, 1) +
            strut({7, girder, 8}, {0, apex, 5}, 1.1f);
    const Shape frame =
        side.withMirror() + box({15.6f, 1.6f, 1.6f}).at({0, girder, -8}).inRow(2, {0, 0, 16});
    // Centred at z = 12, the boom reaches from -20 to 44, far beyond the legs on the +z side. The
    // hoist hangs out there, at 22.
    const Shape boom = box({3.4f, 2.2f, 64}).at({0, girder + 1.5f, 12}).painted(white);
    const Shape stays = strut({0, apex, 5}, {0, girder + 2, 40}, 0.5f) +
                        strut({0, apex, 5}, {0, girder + 2, -18}, 0.5f);
    const Shape hoist = box({3, 2.6f, 4}).at({0, girder - 1, 22}).painted(navy) +
                        box({9, 0.6f, 3}).at({0, 25, 22}).painted(yellow) +
                        strut({1, girder, 22}, {3, 25, 22}, 0.2f).withMirror().painted(black);
    return {.body = frame.painted(paint) + boom + stays.painted(white) +
                    block({7, 4.5f, 10}, white).at({0, girder + 2.6f, -12}),
            .trim = hoist + block({2, 1.6f, 21}, gunmetal).at({7, 0, 0}).withMirror()};
}

Prop containerShip(float deckHeight, Random& random) {
    constexpr Color deckPaint = Color::hex(0x5f9478);
    Prop prop{.body = hull({28, deckHeight, 170}, Color::hex(0x1d4a8c), red, deckPaint)};
    prop += shipsBridge(deckHeight);
    // Steps of 13 leave 1.5 between stacks of containers 11.5 long. Seven abreast take up 22.2 of
    // the beam of 28, and the foremost stack ends at 56.75, where the narrowing hull is still wide
    // enough.
    for (const float ahead : {12, 25, 38, 51})
        prop += containerStack(7, 3, random).at({0, deckHeight, ahead});
    prop.trim += strut({0, deckHeight, 74}, {0, deckHeight + 12, 74}, 0.7f).painted(white);
    // Four flat panels cover the deck from -59.75 to -1.25, between the bridge and the first
    // stack. They are 0.03 thick, so this stretch stays practically level.
    prop.clutter += block({22, 0.03f, 13.5f}, deckPaint.shaded(0.82f))
                        .at({0, deckHeight, -53})
                        .inRow(4, {0, 0, 15});
    prop.clutter += block({0.4f, 0.04f, 62}, yellow).at({12.6f, deckHeight, -30}).withMirror();
    return prop;
}

Shape sailingBoat(Color paint) {
    const Shape mainsail =
        face({{0, 2.2f, 0.6f}, {0, 12, 0.6f}, {0.9f, 2.2f, -3.8f}}).painted(white);
    const Shape jib = face({{0, 1.4f, 4.6f}, {0, 10.5f, 0.8f}, {0.8f, 1.8f, 1}}).painted(paint);
    // The sails are single triangles and have to be two-sided to be seen from both sides of the
    // boat.
    return hull({3.2f, 1.1f, 10}, white, paint, wood) +
           block({1.8f, 0.6f, 3}, white).at({0, 1.1f, -0.5f}) +
           strut({0, 1, 0.7f}, {0, 12.4f, 0.7f}, 0.2f).painted(silver) +
           (mainsail + jib).twoSided();
}

Shape fishingBoat(Color paint) {
    const Shape cabin = block({2.8f, 1.5f, 3.4f}, white) +
                        block({2.7f, 0.8f, 3.3f}, glass).at({0, 1.5f, 0}) +
                        block({3.1f, 0.25f, 3.8f}, white).at({0, 2.3f, 0});
    const Shape derrick = strut({0, 1.6f, -1.5f}, {0, 7.5f, -1.5f}, 0.25f) +
                          strut({0, 3, -1.5f}, {0, 6, -5.5f}, 0.2f);
    // The cabin is lifted onto the deck here, while the derrick's points already include the
    // deck's height of 1.6.
    return hull({4.6f, 1.6f, 13}, paint, white, wood) + cabin.at({0, 1.6f, 1.2f}) +
           derrick.painted(orange);
}

Shape buoy(Color paint) {
    // The profile starts at -0.4, so the buoy's lower edge is hidden under the water.
    return lathed({{1.2f, -0.4f}, {1.2f, 0.6f}, {0.5f, 0.8f}, {0.15f, 3.2f}, {0.5f, 3.3f}, {0, 4}},
                  6)
        .painted(paint);
}

Prop jetty(float length) {
    constexpr float postSpacing = 6;
    // The jetty starts at z = 0 and runs toward +z, with its surface at y = 0. A length of 20
    // gives 3 + 1 pairs of posts, at 1, 7, 13 and 19.
    const Shape posts = strut({1.9f, -6, 1}, {1.9f, 0.9f, 1}, 0.5f)
                            .withMirror()
                            .inRow(static_cast<int>(length / postSpacing) + 1, {0, 0, postSpacing});
    return {.body = block({4, 0.4f, length}, wood).at({0, -0.4f, length / 2}),
            .trim = posts.painted(bark)};
}

Prop lighthouseTower() {
    constexpr int bands = 5;
    // The gallery lies 3 below the lamp, which puts the lamp's height inside the yellow lantern,
    // 4.6 high. The bands share out whatever height is left, so a new lamp height stretches the
    // whole tower.
    constexpr float gallery = lighthouseLampHeight - 3, bandHeight = gallery / bands;
    // The radius at the foot of a band, from 5 at the ground to 3 at the gallery. Each band ends
    // with the radius of the next one, so they join; without the cast, integer division would give
    // 0 for each band below the top.
    const auto radiusAt = [](int band) { return lerp(5, 3, static_cast<float>(band) / bands); };
    Prop prop = gabled({11, 6.5f, 7}, 2.8f, {Facade::cottage, white}, red).at({0, 0, 10});
    for (int band = 0; band < bands; ++band) {
        prop.body += lathed({{radiusAt(band), band * bandHeight},
                             {radiusAt(band + 1), (band + 1) * bandHeight}},
                            12)
                         .painted(band % 2 ? white : red);
    }
    const Shape lantern = cylinder(4.4f, 0.6f, 12).painted(white) +
                          column(2.3f, 2.3f, 4.6f, yellow) +
                          column(3.1f, 0, 3, red).at({0, 4.6f, 0});
    // One post and one lantern bar are repeated every 45 degrees, under a handrail at the height
    // of the posts.
    const Shape rails =
        torus(4.2f, 0.08f, 12, 3).at({0, 1.3f, 0}) +
        (strut({0, 0, 4.2f}, {0, 1.3f, 4.2f}, 0.12f) + strut({0, 0, 2.3f}, {0, 4.6f, 2.3f}, 0.25f))
            .inRing(8);
    prop.body += lantern.at({0, gallery, 0});
    prop.clutter += rails.painted(gunmetal).at({0, gallery, 0});
    return prop;
}

Prop parasol(Color paint) {
    // The canopy is seen from beneath as well, so it is two-sided. The sheet beside it takes the
    // same paint, halfway to white.
    return {.clutter = column(1.9f, 0, 0.8f, paint, 6).twoSided().at({0, 2.2f, 0}) +
                       strut({0, 0, 0}, {0, 2.4f, 0}, 0.1f) +
                       sheet({1, 2.2f}).at({1.6f, 0.2f, 0}).painted(lerp(paint, white, 0.5f))};
}

}  // namespace content
