/*
 * Builds the plants as sums of a few coarse solids, at their final size and with their foot at
 * height 0. Woody ones join a `trunk` to a crown, and `foliage` gives crowns flat faces and a
 * shade that rises with height. `treeModels` puts them all in one list and shares them.
 */
#include "content/models/nature/trees.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"

namespace content {
namespace {

using namespace palette;

// Starts one metre below the ground, so that no gap shows on a slope. Both ends are open, so the
// top must end inside the crown.
Shape trunk(float radius, float height, Color color = bark) {
    return lathed({{radius * 1.3f, -1}, {radius * 0.7f, height}}, 4).painted(color);
}

// Darker toward its underside.
Shape foliage(const Shape& shape, Color color) {
    // Measured over the whole shape, so a crown of several balls gets one run of shade: 0.75 at
    // its lowest point, 1 halfway and 1.25 at the top.
    const Bounds bounds = shape.bounds();
    return shape.faceted().painted([&](const Vertex& vertex) {
        return color.shaded(
            lerp(0.75f, 1.25f, fractionBetween(bounds.low.y, bounds.high.y, vertex.position.y)));
    });
}

// The profile steps outward and 0.3 down after each tier, which makes the next tier overhang the
// one below.
Shape pineTree() {
    return trunk(0.4f, 3) + foliage(lathed({{0, 2.4f},
                                            {3.5f, 2},
                                            {1.5f, 5.6f},
                                            {2.7f, 5.3f},
                                            {0.9f, 8.8f},
                                            {1.8f, 8.5f},
                                            {0, 13}},
                                           6),
                                    pine);
}

Shape broadleaf(Color leaves, Color wood) {
    const Shape crown = ball(3.5f, 7).at({0, 7, 0}) + ball(2.4f, 6).at({2.2f, 5.2f, 0.9f}) +
                        ball(2.3f, 6).at({-2.1f, 5.5f, -1.1f});
    return trunk(0.5f, 5, wood) + foliage(crown, leaves);
}

Shape poplarTree() {
    return trunk(0.35f, 3) +
           foliage(lathed({{0, 1.8f}, {1.9f, 4}, {1.8f, 9}, {0, 15}}, 6), lerp(leaf, pine, 0.3f));
}

Shape palmTree() {
    // The end of the trunk and the middle of the crown, which have to move together.
    const Vec3 top(1.2f, 9, 0);
    // Two triangles, the first rising from the stem and the second drooping to the tip. They have
    // no thickness, so the fronds are made two-sided below.
    const Shape halfFrond = face({{0, 0, 0}, {0, 1.2f, 2.2f}, {0.9f, 0.7f, 2.2f}}) +
                            face({{0, 1.2f, 2.2f}, {0, -0.9f, 4.8f}, {0.9f, 0.7f, 2.2f}});
    // Deep in the ground, since palms stand on shores, where the ground as it is drawn from afar
    // can sink below a trunk's foot.
    return tube({{0, -3, 0}, {0.3f, 4.5f, 0}, top}, 0.3f, 4).painted(wood) +
           halfFrond.withMirror().inRing(7).at(top).painted(green.shaded(0.9f)).twoSided();
}

constexpr Color cactusGreen = Color::hex(0x5f9e52);

Shape saguaro() {
    // The cap always points straight up, so a path should end nearly upright for it to fit.
    const auto limb = [](const std::vector<Vec3>& path, float radius) {
        return tube(path, radius, 5) + lathed({{radius, 0}, {0, radius * 0.7f}}, 5).at(path.back());
    };
    return foliage(limb({{0, -1, 0}, {0, 9, 0}}, 0.65f) +
                       limb({{0, 3.2f, 0}, {1.9f, 3.7f, 0}, {2.1f, 6.8f, 0}}, 0.48f) +
                       limb({{0, 4.6f, 0}, {-1.7f, 5, 0.6f}, {-1.9f, 7.6f, 0.7f}}, 0.45f),
                   cactusGreen);
}

Shape pricklyPear() {
    const Shape pad = ball(0.7f, 5).scaled({0.85f, 1.15f, 0.3f}).at({0, 0.7f, 0});
    const Shape branch = pad + pad.turned({0, 30, 25}).at({-0.1f, 1.2f, 0});
    const Shape fruit = lathed({{0.2f, 0}, {0, 0.4f}}, 3).at({-0.7f, 2.5f, 0.3f}).painted(red);
    // The fruit joins after `foliage`, which would paint over its red. The lean comes before the
    // ring, so that the three branches spread away from each other.
    return (foliage(branch, cactusGreen) + fruit).turned({0, 0, 24}).inRing(3);
}

Shape juniper() {
    const Shape crown = ball(2.5f, 6).scaled({1.1f, 0.8f, 1.1f}).at({0.4f, 3.8f, 0}) +
                        ball(1.7f, 5).at({-1.9f, 2.7f, 0.6f});
    return trunk(0.4f, 3) + foliage(crown, lerp(olive, pine, 0.3f).shaded(1.15f));
}

Shape sagebrush() {
    const Shape tuft = lathed({{0.5f, -0.3f}, {1.1f, 0.6f}, {0.6f, 1.2f}, {0, 1.35f}}, 5);
    return foliage(tuft + tuft.scaled(0.65f).at({1.2f, 0, 0.5f}), sage);
}

}  // namespace

// Nothing is kept here: each call builds all the meshes again, so the result is worth holding on
// to.
std::vector<SharedMesh> treeModels() {
    return {
        share(pineTree()),
        share(broadleaf(leaf, bark)),
        share(broadleaf(Color::hex(0x8fbd45), cream).scaled({0.8f, 1.05f, 0.8f})),
        share(poplarTree()),
        share(palmTree()),
        share(broadleaf(pink.shaded(0.92f), bark).scaled(0.8f)),
        share(foliage(ball(2.2f, 6).scaled({1.2f, 0.9f, 1.2f}).at({0, 1, 0}), leaf.shaded(0.9f))),
        share(saguaro()),
        share(pricklyPear()),
        share(juniper()),
        share(sagebrush())};
}

}  // namespace content
