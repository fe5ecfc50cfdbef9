#include "content/models/nature/animals.h"

#include "content/models/buildings/prop.h"

namespace content {
namespace {

Shape legs(Vec3 hip, float thickness) {
    return strut(flat(hip), hip, thickness).inRow(2, {0, 0, -2 * hip.z}).withMirror();
}

}  // namespace

Shape grazingSheep() {
    const Shape head =
        block({0.4f, 0.4f, 0.6f}, palette::black).turned({40, 0, 0}).at({0, 0.5f, 0.95f});
    return ball(0.62f, 6).scaled({1, 0.9f, 1.5f}).at({0, 0.95f, 0}).painted(palette::white) + head +
           legs({0.3f, 0.7f, 0.45f}, 0.16f).painted(palette::black);
}

Shape grazingCow(Color hide) {
    const Shape head = block({0.55f, 0.55f, 1}, hide).turned({50, 0, 0}).at({0, 0.7f, 1.3f});
    return block({1.1f, 1, 2.4f}, hide).at({0, 0.8f, 0}) +
           block({1.14f, 1.02f, 0.7f}, palette::white).at({0, 0.8f, 0.1f}) + head +
           legs({0.38f, 0.9f, 0.95f}, 0.26f).painted(hide);
}

}  // namespace content
