/*
 * Makes the simple solids that scenery is put together from, and moves or merges Props part by
 * part, so that each piece keeps its own range and solidity. The block and the strut are unit
 * shapes built once, then stretched for each call. The lattice is made of struts, one side at a
 * time.
 */
#include "content/models/buildings/prop.h"

namespace content {

Prop Prop::placed(const Pose& pose) const {
    return {walls.placed(pose), body.placed(pose), trim.placed(pose), clutter.placed(pose),
            hull.placed(pose)};
}

Prop& Prop::operator+=(const Prop& other) {
    walls += other.walls;
    body += other.body;
    trim += other.trim;
    clutter += other.clutter;
    hull += other.hull;
    return *this;
}

Shape block(Vec3 size, Color color) {
    static const Shape cube = sheet({1, 1}).at({0, 1, 0}) +
                              sheet({1, 1}).turned({-90, 0, 0}).at({0, 0.5f, -0.5f}).inRing(4);
    return cube.scaled(size).painted(color);
}

Shape column(float bottomRadius, float topRadius, float height, Color color, int sides) {
    std::vector<Vec2> profile{{bottomRadius, 0}, {topRadius, height}};
    // A top radius of 0 already closes the tower in a point. A wider top needs this centre point
    // to get a lid.
    if (topRadius > 0) profile.push_back({0, height});
    return lathed(profile, sides).painted(color);
}

Shape wallBetween(Vec3 from, Vec3 to, Vec2 section) {
    const Vec3 lift(0, section.y / 2, 0);
    return box({section.x, section.y, distance(from, to)})
        .placed({lerp(from, to, 0.5f) + lift, facing(to - from)});
}

Shape strut(Vec3 from, Vec3 to, float thickness) {
    // Three corners 0.65 out make a triangle about 0.98 high, so the thickness is close to the
    // bar's real width.
    static const Shape bar = lathed({{0.65f, 0}, {0.65f, 1}}, 3).turned({90, 0, 0});
    return bar.placed({from, facing(to - from), {thickness, thickness, distance(from, to)}});
}

Shape lattice(float bottomSide, float topSide, float height, int storeys, float thickness) {
    const auto corner = [=](float side, int storey) {
        const float up = static_cast<float>(storey) / storeys,
                    half = lerp(bottomSide, topSide, up) / 2;
        return Vec3(side * half, up * height, half);
    };
    // Each side brings one leg, so the ring of four gives each corner just one. The braces zigzag,
    // as lean changes sign from storey to storey.
    Shape side = strut(corner(1, 0), corner(1, storeys), thickness);
    for (int storey = 0; storey < storeys; ++storey) {
        const float lean = storey % 2 ? 1 : -1;
        side += strut(corner(lean, storey), corner(-lean, storey + 1), thickness * 0.6f);
    }
    return side.inRing(4);
}

}  // namespace content
