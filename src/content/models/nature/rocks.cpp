/*
 * Makes each crag from one shared five-sided lump, which is dented, stretched, split into flat
 * faces and given a random shade.
 */
#include "content/models/nature/rocks.h"

#include <glm/trigonometric.hpp>

#include "content/models/kit/solids.h"

namespace content {

Shape crag(float size, Color color, Random& random) {
    static const Shape lump =
        lathed({{0.3f, -0.9f}, {0.52f, -0.3f}, {0.48f, 0.2f}, {0.25f, 0.5f}, {0, 0.55f}}, 5);
    const Vec3 phase = random.inUnitSphere() * 9.0f;
    // The dent depends on position alone, so vertices that share a place move together and no seam
    // opens.
    const auto dent = [&](Vec3 point) {
        return point + 0.09f * glm::sin(Vec3(point.z, point.x, point.y) * 9.0f + phase);
    };
    const Vec3 stretch(random.between(0.8f, 1.3f), random.between(0.7f, 1.3f), 1);
    return lump.warped(dent)
        .scaled(stretch * size)
        .faceted()
        .painted(color.shaded(random.between(0.9f, 1.15f)));
}

}  // namespace content
