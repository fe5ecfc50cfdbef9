/*
 * Adds up a few coarse parts into one mesh per animal, then measures that mesh for a box-shaped
 * hull, so the hull follows any change to the parts.
 */
#include "content/models/nature/animals.h"

namespace content {
namespace {

// One leg is copied to the opposite z and the pair is mirrored in x: a hip at z = 0.45 gives legs
// at 0.45 and -0.45.
Shape legs(Vec3 hip, float thickness) {
    return strut(flat(hip), hip, thickness).inRow(2, {0, 0, -2 * hip.z}).withMirror();
}

// Head to tail, and from the hooves up.
Shape hullOf(const Shape& animal) {
    const Bounds bounds = animal.bounds();
    // Only z needs a shift, as the head sticks out in front.
    return block(bounds.size(), palette::white).at({0, 0, bounds.centre().z});
}

}  // namespace

Prop grazingSheep() {
    const Shape head =
        block({0.4f, 0.4f, 0.6f}, palette::black).turned({40, 0, 0}).at({0, 0.5f, 0.95f});
    const Shape sheep =
        ball(0.62f, 6).scaled({1, 0.9f, 1.5f}).at({0, 0.95f, 0}).painted(palette::white) + head +
        legs({0.3f, 0.7f, 0.45f}, 0.16f).painted(palette::black);
    return {.clutter = sheep, .hull = hullOf(sheep)};
}

Prop grazingCow(Color hide) {
    const Shape head = block({0.55f, 0.55f, 1}, hide).turned({50, 0, 0}).at({0, 0.7f, 1.3f});
    const Shape cow = block({1.1f, 1, 2.4f}, hide).at({0, 0.8f, 0}) +
                      block({1.14f, 1.02f, 0.7f}, palette::white).at({0, 0.8f, 0.1f}) + head +
                      legs({0.38f, 0.9f, 0.95f}, 0.26f).painted(hide);
    return {.clutter = cow, .hull = hullOf(cow)};
}

}  // namespace content
