/*
 * Builds village and farm buildings as Props, with walls, details and slight pieces kept in
 * separate parts. pitchedRoof makes the roof that gabled sets on its walls, and the house, church,
 * barn and water mill start from gabled and add to it. The mill wheel and sails are separate
 * Shapes centred on their own axis, while the buildings carry just the axle that ends at the hub.
 * Both are built lying flat around the y axis and turned upright last.
 */
#include "content/models/buildings/houses.h"

namespace content {
namespace {

using namespace palette;

constexpr Color housePaints[] = {white, cream, Color::hex(0xf9dd94), Color::hex(0xf6bfa8),
                                 Color::hex(0xbfe0ee)};
constexpr Color houseRoofs[] = {roofTile, roofTile, brick, slate};

// The depth is that of the whole building, so the door centres on its front wall. The frame stands
// out 0.1 and the door 0.15, which keeps the door in front of its frame.
Shape doorway(Vec2 size, float depth, Color color) {
    return block({size.x + 0.5f, size.y + 0.25f, 0.2f}, white).at({0, 0, depth / 2}) +
           block({size.x, size.y, 0.3f}, color).at({0, 0, depth / 2});
}

}  // namespace

Prop pitchedRoof(Vec3 size, Color gables, Color roof) {
    constexpr float overhang = 0.6f;
    const float x = size.x / 2, z = size.z / 2;
    // The eave drops as it overhangs, so that the slope still passes through the wall top at
    // height 0. With a roof 6 high over a half depth of 6, it lies 0.6 out and 0.6 down.
    const Vec3 eave(x + overhang, -overhang * size.y / z, -z - overhang);
    const Shape slope = panel({-eave.x, eave.y, eave.z}, eave, {0, size.y - eave.y, -eave.z},
                              {Facade::ribbed, roof});
    return {
        .walls = slope.painted(roof).inRing(2),
        .body =
            face({{x, 0, -z}, {x, size.y, 0}, {x, 0, z}}).inRing(2).painted(gables.shaded(0.93f)),
        .clutter =
            slope.insideOut().painted(bark).inRing(2) +
            strut({-eave.x, size.y, 0}, {eave.x, size.y, 0}, 0.4f).painted(roof.shaded(0.75f))};
}

Prop gabled(Vec3 size, float roofHeight, Cladding cladding, Color roof) {
    constexpr float footing = 2.5f;
    const float eaves = size.y - roofHeight;
    const Plan plan = rectangle(onMap(size));
    Prop prop = pitchedRoof({size.x, roofHeight, size.z}, cladding.color, roof).at({0, eaves, 0});
    prop.walls += wallsOn(plan, 0, eaves, cladding);
    prop.trim += wallsOn(plan, -footing, 0, {Facade::plain, rock});
    return prop;
}

Prop house(Vec3 size, Random& random) {
    Prop prop = gabled(size, size.z * 0.36f, {Facade::cottage, random.oneOf(housePaints)},
                       random.oneOf(houseRoofs));
    prop.trim += block({1, 2.6f, 1}, brick).at({size.x * 0.3f, size.y - 2, -1.2f});
    prop.clutter += doorway({1.5f, 2.5f}, size.z, bark);
    return prop;
}

Prop church() {
    constexpr float towerHeight = 22;
    // The turn lays the 24 m nave along z, from -20 to 4, so it runs 0.5 into the tower, whose
    // back is at 3.5.
    Prop prop = gabled({24, 14, 12}, 6, {Facade::sash, white}, slate).at({0, 0, -8}, 90);
    prop.walls += wallsOn(rectangle({7, 7}), 0, towerHeight, {Facade::plain, white}).at({0, 0, 7});
    const Shape dial = disc(1.7f, 10).painted(navy) +
                       sheet({0.25f, 1.4f}).at({0, 0.05f, -0.6f}).painted(gold) +
                       sheet({1, 0.25f}).at({0.4f, 0.05f, 0}).painted(gold);
    prop.body += column(5.6f, 0, 15, teal, 4).turned({0, 45, 0}).faceted().at({0, towerHeight, 7});
    // The dial stands 0.1 clear of the wall. It is ringed about the tower's axis before the move
    // to z = 7; after it, the copies would circle the origin instead.
    prop.trim += dial.turned({90, 0, 0}).at({0, towerHeight - 3.5f, 3.6f}).inRing(4).at({0, 0, 7});
    prop.clutter += doorway({2.4f, 4}, 21, bark);
    return prop;
}

Prop barn() {
    constexpr Vec3 size{26, 12, 15};
    Prop prop = gabled(size, 5.5f, {Facade::ribbed, Color::hex(0xc9452f)}, slate);
    const Shape brace =
        strut({-2.5f, 0, size.z / 2 + 0.2f}, {2.5f, 5, size.z / 2 + 0.2f}, 0.3f).painted(white);
    prop.trim += doorway({5, 5}, size.z, rust) + brace.withMirror();
    return prop;
}

Prop silo() {
    return {.body = lathed({{3.5f, -1}, {3.5f, 15}, {2.5f, 17.2f}, {0, 18.2f}}, 10)
                        .painted([](const Vertex& vertex) {
                            return vertex.position.y > 16 ? red : silver;
                        })};
}

Prop hayBale() {
    return {
        .trim =
            cylinder(1, 1.6f, 6).turned({0, 0, 90}).at({0, 0.85f, 0}).painted(wheat.shaded(1.08f))};
}

Prop waterMillHouse() {
    Prop prop = gabled({14, 12, 11}, 4.6f, {Facade::cottage, cream}, roofTile);
    // A stone base from 6 below ground to 1 above, 0.2 proud of the walls so that it covers their
    // foot.
    prop.body += block({14.4f, 7, 11.4f}, rock).at({0, -6, 0});
    prop.trim += strut({0, millWheelHub.y, 0}, millWheelHub, 0.9f).painted(bark);
    return prop;
}

Shape millWheel() {
    constexpr float radius = 5;
    const Shape rim = torus(radius - 0.6f, 0.25f, 12, 3).at({0, -1, 0}).inRow(2, {0, 2, 0});
    const Shape paddle = box({0.2f, 2.2f, 1.5f}).at({0, 0, radius - 0.5f}).painted(wood) +
                         strut({0, 0, 0}, {0, 0, radius - 1}, 0.35f).painted(bark);
    return (rim.painted(bark) + paddle.inRing(12)).turned({90, 0, 0});
}

Prop windmillTower() {
    Prop prop{.body = column(5.5f, 3.5f, 16, white).faceted() +
                      lathed({{4.2f, 16}, {3.4f, 19}, {0, 21}}, 8).faceted().painted(roofTile)};
    prop.trim = cylinder(6.8f, 0.4f, 8).at({0, 5, 0}).painted(wood) +
                strut({0, windmillHub.y, 0}, windmillHub, 0.8f).painted(bark);
    prop.clutter = doorway({1.5f, 2.6f}, 10.6f, bark);
    return prop;
}

Shape windmillSails() {
    // The cloth lies to one side of its spar, from x = 0.1 to 2.7, and is two-sided because sails
    // are seen from behind too.
    const Shape sail = strut({0, 0, 0}, {0, 0, 12}, 0.45f).painted(bark) +
                       sheet({2.6f, 9}).at({1.4f, 0, 7.4f}).painted(cream).twoSided();
    return sail.inRing(4).turned({90, 0, 0});
}

}  // namespace content
