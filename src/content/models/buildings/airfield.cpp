/*
 * Assembles buildings around the origin from simple solids and sorts the pieces into the parts of
 * a Prop: patterned panels into walls, the rest into body, trim or clutter. No state outlives a
 * call, so the arguments alone decide the result. The windsock, flag and dish come back as bare
 * shapes, which the caller has to put in place.
 */
#include "content/models/buildings/airfield.h"

#include "content/models/buildings/houses.h"

namespace content {

using namespace palette;

Prop archedHall(Vec3 size, Color roof, Color ends) {
    constexpr int facets = 8;
    std::vector<Vec3> arch;
    for (int corner = 0; corner <= facets; ++corner) {
        const float angle = pi * corner / facets;
        // The root fills out the shoulders: at 22.5 degrees the sine is 0.38, but the height is
        // 0.62 of size.y. At the last corner the sine of a rounded pi can fall just below zero,
        // and without abs its root would be NaN.
        arch.push_back({size.x / 2 * std::cos(angle), size.y * std::sqrt(std::abs(std::sin(angle))),
                        size.z / 2});
    }
    Prop prop{.body = face(arch).inRing(2).painted(ends)};
    for (int facet = 0; facet < facets; ++facet) {
        prop.walls += panel(arch[facet] - Vec3(0, 0, size.z), arch[facet],
                            arch[facet + 1] - arch[facet], {Facade::ribbed, roof});
    }
    const Vec2 door(size.x * 0.62f, size.y * 0.66f);
    // Frame, door and slats are centred on the end wall and are 0.3, 0.5 and 0.6 deep, so each
    // stands out in front of the one before and no two faces coincide.
    prop.trim = (block({door.x + 1.4f, door.y + 0.7f, 0.3f}, yellow) +
                 block({door.x, door.y, 0.5f}, gunmetal))
                    .at({0, 0, size.z / 2});
    prop.clutter = block({door.x, 0.12f, 0.6f}, steel)
                       .at({0, door.y / 6, size.z / 2})
                       .inRow(5, {0, door.y / 6, 0});
    return prop;
}

Prop controlTower(Color band) {
    constexpr float cab = 16;
    const Plan plan = chamfered({10, 10}, 2.6f);
    return {
        .walls = wallsOn(plan, cab, cab + storeyHeight, {Facade::curtain, Color::hex(0x7cc4ff)}),
        .body =
            block({5, cab, 5}, white) +
            cone(3.6f, 6, 2, 8).turned({0, 22.5f, 0}).faceted().at({0, cab - 1, 0}).painted(band) +
            cylinder(6.2f, 0.6f, 8)
                .turned({0, 22.5f, 0})
                .at({0, cab + storeyHeight + 0.3f, 0})
                .painted(white),
        .clutter = strut({0, cab, 0}, {0, cab + 10, 0}, 0.25f).painted(red)};
}

Prop fuelTank(float radius, float height, Color band) {
    constexpr int sides = 12;
    return {
        .body =
            lathed({{radius, 0}, {radius, height}, {0, height + radius / 5}}, sides).painted(white),
        .trim = lathed({{radius + 0.1f, height * 0.65f}, {radius + 0.1f, height * 0.85f}}, sides)
                    .painted(band)};
}

Prop watchtower(float height, Color paint) {
    const Shape cabin =
        box({5, 1.4f, 5}).at({0, 0.7f, 0}).painted(paint) +
        strut({2.2f, 1.4f, 2.2f}, {2.2f, 3.6f, 2.2f}, 0.25f).inRing(4).painted(bark) +
        cone(4.4f, 0, 2, 4)
            .turned({0, 45, 0})
            .faceted()
            .at({0, 4.5f, 0})
            .painted(paint.shaded(0.7f));
    return {
        .body =
            lattice(3.5f + height / 6, 3.5f, height, roundToInt(height / 5), 0.5f).painted(bark) +
            cabin.at({0, height, 0})};
}

Prop tent() {
    constexpr Color canvas = Color::hex(0xa8a36e);
    return gabled({10, 4.2f, 6.5f}, 2.4f, {Facade::plain, canvas}, canvas);
}

Prop pole(float height) {
    return {.trim = column(0.18f, 0.1f, height, white, 4)};
}

Shape windsock() {
    constexpr int bands = 5;
    Shape sock;
    for (int band = 0; band < bands; ++band) {
        // The far radius, 0.52 - 0.08 * band, is the near radius of the next band, so the sock
        // narrows from 0.6 to 0.2 without a gap. Odd bands are white, which leaves orange at both
        // ends.
        sock +=
            lathed({{0.6f - 0.08f * band, 0.8f * band}, {0.52f - 0.08f * band, 0.8f * (band + 1)}},
                   6)
                .painted(band % 2 ? white : orange);
    }
    // Ninety degrees would lay the sock level; the ten more let its tail droop.
    return sock.twoSided().turned({100, 0, 0});
}

Shape flag(Color color) {
    const Shape stripe =
        face({{0, -0.7f, 0}, {0, 0, 0}, {0, 0, 3.4f}, {0, -0.7f, 3.4f}}).twoSided();
    return stripe.inRow(2, {0, -1.4f, 0}).painted(color) + stripe.at({0, -0.7f, 0}).painted(white);
}

Shape radarDish() {
    return (lathed({{0, 0}, {2.6f, 0.5f}, {4.5f, 1.8f}}, 10).twoSided().painted(white) +
            strut({0, 0, 0}, {0, 4, 0}, 0.3f).painted(red))
        .turned({65, 0, 0})
        .at({0, 1, 0});
}

}  // namespace content
