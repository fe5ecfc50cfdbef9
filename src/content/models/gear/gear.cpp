#include "content/models/gear/gear.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"

namespace content::gear {

using namespace palette;

Shape chainLinks() {
    const Shape link = torus(0.085f, 0.03f, 6, 3).scaled({1, 1, 1.8f}).turned({90, 0, 0});
    const Shape pair = link + link.turned({0, 90, 0}).at({0, 0.25f, 0});
    return pair.at({0, -0.375f, 0}).inRow(2, {0, 0.5f, 0}).painted(silver);
}

Shape magnet() {
    constexpr float r = magnetRadius, bottom = -magnetHeight;
    constexpr int sides = 16;
    const Shape pole = lathed({{0, bottom}, {r * 0.9f, bottom}, {r, bottom + 0.14f}}, sides);
    const Shape coil = lathed({{r, bottom + 0.14f}, {r, bottom + 0.42f}}, sides).faceted();
    const Shape cap =
        lathed({{r, bottom + 0.42f}, {r * 0.75f, bottom + 0.56f}, {0, bottom + 0.62f}}, sides);
    const Shape stay = tube({{0, bottom + 0.55f, r * 0.6f}, {0, 0, 0}}, 0.04f, 4).painted(gunmetal);
    Shape warningBand = coil;
    for (std::size_t vertex = 0; vertex < warningBand.vertices.size(); ++vertex) {
        constexpr std::size_t verticesPerSide = 6;
        warningBand.vertices[vertex].color = vertex / verticesPerSide % 2 ? yellow : black;
    }
    return pole.painted(silver) + warningBand + cap.painted(red) + stay.inRing(3);
}

Shape bucket() {
    constexpr float r = bucketRadius, bottom = -bucketHeight, rim = bottom + 1.3f;
    const Shape bag =
        lathed({{0, bottom}, {r * 0.55f, bottom + 0.05f}, {r * 0.85f, bottom + 0.5f}, {r, rim}});
    const Shape inside = lathed({{r, rim}, {r * 0.9f, rim - 0.25f}, {0, rim - 0.25f}});
    const Shape hoops = torus(r, 0.06f, 12, 4).at({0, rim, 0}) +
                        torus(r * 0.87f, 0.04f, 12, 3).at({0, bottom + 0.55f, 0});
    const Shape sling = tube({{0, rim, r}, {0, 0, 0}}, 0.025f, 3);
    return bag.painted(orange) + inside.painted(navy) + hoops.painted(white) +
           sling.inRing(4).painted(gunmetal);
}

Shape ladderSegment(float height) {
    constexpr float halfWidth = 0.3f;
    const Shape rope = tube({{halfWidth, 0, 0}, {halfWidth, height, 0}}, 0.03f, 4).withMirror();
    return rope.painted(cream) +
           tube({{-halfWidth - 0.06f, 0, 0}, {halfWidth + 0.06f, 0, 0}}, 0.04f, 5).painted(orange);
}

Shape container(Color paint) {
    constexpr Vec3 half = containerSize / 2.0f;
    constexpr int ribs = 11;
    const Shape rib =
        box({containerSize.x - 0.04f, containerSize.y - 0.3f, 0.22f}).at({0, 0, -2.5f});
    const Shape post = box({0.24f, containerSize.y, 0.24f}).at({half.x - 0.12f, 0, half.z - 0.12f});
    const Shape rail =
        box({0.2f, 0.2f, containerSize.z - 0.1f}).at({half.x - 0.11f, 0.11f - half.y, 0});
    const Shape frame = (post.inRow(2, {0, 0, 0.24f - containerSize.z}) +
                         rail.inRow(2, {0, containerSize.y - 0.22f, 0}))
                            .withMirror();
    const Shape bolt = box({0.06f, containerSize.y - 0.3f, 0.1f})
                           .at({-0.9f, 0, half.z - 0.06f})
                           .inRow(4, {0.6f, 0, 0});

    // A mark for the magnet, and arrows that say which way is up.
    const Shape target = lathed({{1, 0}, {0.75f, 0}}, 16).at({0, half.y - 0.04f, 0});
    const Shape arrow = extruded(
        {{-0.2f, -0.7f}, {0.2f, -0.7f}, {0.2f, 0}, {0.55f, 0}, {0, 0.7f}, {-0.55f, 0}, {-0.2f, 0}},
        containerSize.x + 0.02f);
    return (box(containerSize - 0.16f).painted(paint.shaded(0.85f)) +
            rib.inRow(ribs, {0, 0, 0.5f}).painted(paint) + frame.painted(paint.shaded(0.7f)) +
            bolt.painted(silver) + (target + arrow.turned({0, 90, 0})).painted(white))
        .standing();
}

Shape oxygenBottles() {
    const Shape bottle = lathed({{0.26f, 0.2f}, {0.26f, 1.45f}}, 8).painted(green) +
                         lathed({{0.26f, 1.45f}, {0.2f, 1.68f}, {0.07f, 1.8f}}, 8).painted(white) +
                         cylinder(0.08f, 0.2f, 5).at({0, 1.88f, 0}).painted(gold);
    const Shape strap = box({1.2f, 0.1f, 1.8f}).at({0, 1.05f, 0}).painted(orange);
    return bottle.at({0.29f, 0, -0.58f}).inRow(3, {0, 0, 0.58f}).withMirror() + strap +
           box({1.5f, 0.2f, 2.1f}).standing().painted(wood);
}

}  // namespace content::gear
