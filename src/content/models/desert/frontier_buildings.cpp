#include "content/models/desert/frontier_buildings.h"

#include "content/models/buildings/city_buildings.h"
#include "content/models/buildings/houses.h"
#include "content/models/kit/hull.h"

namespace content {
namespace {

using namespace palette;

constexpr Color plasters[] = {cream, Color::hex(0xfbd0b0), Color::hex(0xf2c08c),
                              Color::hex(0xeaa27c), Color::hex(0xf7dba2)};
constexpr Color boardPaints[] = {Color::hex(0xd9604a), Color::hex(0x62b8b0),
                                 Color::hex(0xf3c95c), cream,
                                 Color::hex(0x7fa6d6), Color::hex(0xc08a58)};
constexpr Color doorPaints[] = {teal, blue, red, bark};

// A rectangle that stands on the origin and faces +z.
Shape board(Vec2 size, Color color) {
    return sheet(size).turned({90, 0, 0}).at({0, size.y / 2, 0}).painted(color);
}

Prop adobeRoom(Vec3 size, Color plaster) {
    constexpr float beamSpacing = 2.2f;
    Prop room = flatRoofed(rectangle(onMap(size)), 0, size.y, {Facade::adobe, plaster},
                           lerp(plaster, soil, 0.3f));
    const int beams = static_cast<int>(size.x / beamSpacing);
    room.clutter += strut({0, 0, -size.z / 2 - 0.7f}, {0, 0, size.z / 2 + 0.7f}, 0.3f)
                        .inRow(beams, {beamSpacing, 0, 0})
                        .at({-beamSpacing * (beams - 1) / 2, size.y - 0.25f, 0})
                        .painted(bark);
    return room;
}

// Set deep in a wall at z = 0, between jambs and under a lintel that stand out from it.
Prop adobeDoor(Color plaster, Color paint) {
    constexpr Vec2 leaf{1.4f, 2.4f};
    constexpr float depth = 0.4f, jamb = 0.35f, planks = 4;
    const Shape jambs = block({jamb, leaf.y, depth}, plaster.shaded(0.9f))
                            .at({(leaf.x + jamb) / 2, 0, depth / 2})
                            .withMirror();
    const Shape lintel =
        block({leaf.x + 3 * jamb, 0.3f, depth + 0.15f}, wood).at({0, leaf.y, (depth + 0.15f) / 2});
    const Shape seams = board({0.05f, leaf.y}, paint.shaded(0.65f))
                            .inRow(planks - 1, {leaf.x / planks, 0, 0})
                            .at({-leaf.x / planks, 0, 0.07f});
    return {.trim = jambs + lintel + board(leaf, paint).at({0, 0, 0.05f}), .clutter = seams};
}

// Against a wall at z = 0.
Prop porch(float width, Color roof) {
    constexpr float depth = 3, eaves = 3.1f;
    const Vec3 corner(width / 2, eaves, depth);
    return {
        .trim = face({corner,
                      {corner.x, eaves + 0.8f, 0},
                      {-corner.x, eaves + 0.8f, 0},
                      {-corner.x, eaves, depth}})
                    .twoSided()
                    .painted(roof),
        .clutter = strut(flat(corner), corner, 0.25f).inRow(4, {-width / 3, 0, 0}).painted(white) +
                   block({width, 0.25f, depth}, wood).at({0, 0, depth / 2})};
}

// Its back: a ladder up to the roof, spouts that shed the rain, and a beehive oven.
Prop adobeBack(Vec3 size, Color plaster) {
    constexpr float roof = 4, rungSpacing = 0.55f;
    const float back = -size.z / 2;
    const Shape rail = strut({0.35f, 0, back - 1.3f}, {0.35f, roof + 0.9f, back - 0.1f}, 0.16f);
    Shape ladder = rail.withMirror();
    for (float up = rungSpacing; up < roof; up += rungSpacing) {
        const float out = back - 1.3f + 1.2f * up / (roof + 0.9f);
        ladder += strut({-0.35f, up, out}, {0.35f, up, out}, 0.1f);
    }
    const Shape spout = block({0.4f, 0.35f, 1.1f}, wood).at({0, roof - 0.45f, back - 0.5f});
    const Shape oven = lathed({{1.2f, 0}, {1.1f, 0.7f}, {0.65f, 1.3f}, {0, 1.5f}}, 8)
                           .painted(lerp(plaster, soil, 0.15f)) +
                       board({0.6f, 0.5f}, bark).at({0, 0, 1.18f});
    return {.trim = spout.at({-size.x / 4, 0, 0}).withMirror() +
                    oven.turned({0, 180, 0}).at({size.x / 2 - 1.8f, 0, back - 1.9f}),
            .clutter = ladder.at({-size.x / 2 + 0.6f, 0, 0}).painted(bark)};
}

Shape signOnPole(float height, Color paint) {
    const Shape lettering = board({1, 1.6f}, paint).inRow(4, {1.5f, 0, 0}).at({-2.25f, 1, 0.36f});
    const Shape sign = box({7.6f, 3.6f, 0.6f}).at({0, 1.8f, 0}).painted(yellow) +
                       box({8.4f, 0.7f, 0.9f}).inRow(2, {0, 3.6f, 0}).painted(paint) +
                       lettering.inRing(2);
    return column(0.35f, 0.3f, height, white, 4) + sign.turned({0, 90, 0}).at({0, height, 0});
}

}  // namespace

Prop adobeHouse(Vec3 size, Random& random) {
    const Color plaster = random.oneOf(plasters);
    Prop house = adobeRoom({size.x, 4, size.z}, plaster);
    if (size.y > 2 * storeyHeight)
        house += adobeRoom({size.x * 0.55f, size.y - 4, size.z * 0.7f}, plaster)
                     .at({size.x * 0.2f, 4, -size.z * 0.12f});
    // Between two windows, where the wall has an even number of them.
    const int bays = baysAlong(size.x);
    const float doorway = bays % 2 ? size.x / bays / 2 : 0;
    house += adobeDoor(plaster, random.oneOf(doorPaints)).at({doorway, 0, size.z / 2});
    house += adobeBack(size, plaster);
    if (random.chance(0.5f)) house += porch(size.x * 0.8f, roofTile).at({0, 0, size.z / 2});
    return house;
}

Prop storefront(Vec3 size, Random& random) {
    constexpr float roofHeight = 2.6f;
    constexpr Color roofs[] = {silver, rust, slate, roofTile};
    const Color paint = random.oneOf(boardPaints), roof = random.oneOf(roofs);
    const float eaves = size.y - roofHeight, front = size.z / 2;
    Prop shop =
        gabled({size.z, size.y, size.x}, roofHeight, {Facade::sash, paint}, roof).at({}, 90);
    shop.body += (block({size.x + 1.3f, roofHeight - 0.4f, 0.8f}, paint) +
                  block({size.x / 2, roofHeight + 1, 0.7f}, paint))
                     .at({0, eaves - 0.4f, front + 0.4f});
    shop.clutter += board({size.x * 0.7f, 1.3f}, white).at({0, eaves, front + 0.86f}) +
                    board({size.x * 0.07f, 0.7f}, bark)
                        .inRow(5, {size.x * 0.11f, 0, 0})
                        .at({-size.x * 0.22f, eaves + 0.3f, front + 0.92f}) +
                    board({1.8f, 2.7f}, bark).at({0, 0, front + 0.08f});
    return shop += porch(size.x, roof).at({0, 0, front});
}

Prop missionChurch() {
    constexpr float front = 13, towerHeight = 16;
    Prop church = gabled({2 * front, 12, 13}, 3.5f, {Facade::sash, white}, roofTile).at({}, 90);
    const Shape belfry = board({1.8f, 3}, bark).at({0, towerHeight - 4.2f, 2.56f}).inRing(4);
    const Shape dome =
        lathed({{2.4f, 0}, {2.1f, 1.6f}, {1.1f, 2.8f}, {0, 3.3f}}, 8).at({0, towerHeight, 0});
    church.body +=
        (block({5, towerHeight, 5}, white) + dome.painted(teal))
            .at({8, 0, front - 1})
            .withMirror() +
        extruded(
            {{-6, 0}, {-6, 11}, {-3, 12}, {-1.5f, 14.5f}, {1.5f, 14.5f}, {3, 12}, {6, 11}, {6, 0}},
            1.4f)
            .at({0, 0, front + 0.3f})
            .painted(cream);
    church.trim +=
        belfry.at({8, 0, front - 1}).withMirror() +
        (board({3, 5}, bark) + disc(1.3f, 8).turned({90, 0, 0}).at({0, 9, 0}).painted(glass))
            .at({0, 0, front + 1.1f});
    return church;
}

Prop waterTower() {
    constexpr float legs = waterTowerHeight - 13;
    return {.body = lattice(11, 6, legs + 2, 3, 0.55f).painted(steel) +
                    (lathed({{0, 0}, {6, 2.5f}, {6, 9.5f}}, 12).painted(white) +
                     column(6.6f, 0, 3.5f, red, 12).at({0, 9.5f, 0}))
                        .at({0, legs, 0}),
            .trim = lathed({{6.1f, legs + 5}, {6.1f, legs + 7}}, 12).painted(teal)};
}

Prop fillingStation() {
    Prop station = flatRoofed(rectangle({24, 11}), 0, 4.6f, {Facade::shops, white}).at({0, 0, -17});
    station.body +=
        box({22, 1, 11}).at({0, 6, 0}).painted(red) + signOnPole(17, red).at({19, 0, 6});
    station.trim += block({20.5f, 0.2f, 9.5f}, white).at({0, 6.5f, 0}) +
                    block({0.6f, 5.5f, 0.6f}, white).at({7, 0, 0}).withMirror();
    station.clutter +=
        (block({1, 1.3f, 0.7f}, red) + block({1, 0.7f, 0.7f}, white).at({0, 1.3f, 0}))
            .inRow(3, {4, 0, 0})
            .at({-4, 0, 0});
    return station;
}

Prop motel() {
    constexpr Vec3 size{44, 9.4f, 9};
    Prop rooms = gabled(size, 2.2f, {Facade::flats, Color::hex(0xf7bfa5)}, teal);
    rooms.body += signOnPole(13, teal).at({-26, 0, 16});
    rooms.trim +=
        (block({15, 0.2f, 9}, white) + sheet({12, 6}).at({0, 0.3f, 0}).painted(shallowWater))
            .at({12, 0, 13});
    return rooms += porch(size.x, teal).at({0, 0, size.z / 2});
}

Prop billboard(Color paint) {
    const Shape poster =
        board({11, 4.4f}, paint) +
        disc(1.5f, 10).turned({90, 0, 0}).at({-3.2f, 2.2f, 0.08f}).painted(yellow) +
        board({5.4f, 0.6f}, white).inRow(3, {0, 1.1f, 0}).at({1.8f, 0.8f, 0.08f});
    return {.trim = block({0.4f, 5, 0.4f}, bark).at({4, -1, 0}).withMirror() +
                    box({11.8f, 5.2f, 0.4f}).at({0, 6.5f, 0}).painted(white) +
                    poster.at({0, 4.3f, 0.28f}).inRing(2)};
}

Shape caravan(Color stripe) {
    return bevelledBox({2.7f, 2.5f, 8}, 0.6f).at({0, 1.7f, 0}).painted(white) +
           block({2.76f, 0.35f, 6.6f}, stripe).at({0, 1.1f, 0}) +
           block({2.76f, 0.6f, 1.3f}, glass).inRow(3, {0, 0, 2.1f}).at({0, 1.7f, -2.1f}) +
           block({2.5f, 0.7f, 0.8f}, rubber);
}

Shape lightPlane(Color paint) {
    const Shape fuselage = hull({{4, 1.3f, 1.3f, 0},
                                 {3.3f, 0.8f, 1.8f, 0.55f},
                                 {1, 0.7f, 2, 0.7f},
                                 {-4.6f, 1.5f, 1.8f, 0.12f}},
                                {.sides = 6, .steps = 1});
    const Shape wings = box({11.5f, 0.18f, 1.7f}).at({0, 2.5f, 1.2f}) +
                        box({3.8f, 0.12f, 1}).at({0, 1.75f, -4}) +
                        box({0.12f, 1.6f, 1.1f}).at({0, 2.5f, -4.1f});
    const Shape leg = strut({0.4f, 0.9f, 1.6f}, {1.2f, 0.3f, 1.6f}, 0.14f) +
                      strut({0.6f, 1, 1.3f}, {3, 2.45f, 1.3f}, 0.1f) +
                      block({0.25f, 0.6f, 0.6f}, rubber).at({1.2f, 0, 1.6f});
    return fuselage.painted(white) + wings.painted(paint) +
           block({1.1f, 0.65f, 1.9f}, glass).at({0, 1.8f, 1.4f}) + leg.withMirror() +
           (box({2.2f, 0.18f, 0.06f}).turned({0, 0, 35}).at({0, 1.3f, 4}) +
            strut({0, 0, 3}, {0, 1, 3}, 0.25f))
               .painted(rubber);
}

}  // namespace content
