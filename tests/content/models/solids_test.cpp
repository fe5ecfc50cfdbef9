#include "content/models/kit/solids.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// A gap, or a face that is inside out, changes the signed volume; more so away from the origin.
TEST(Solids, AreClosedFaceOutwardAndAreLitFromOutside) {
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", box({1, 2, 3}), 6},
        {"bevelled box", bevelledBox({1, 2, 3}, 0.05f), 5.97f},
        {"beam", beam({0, 0, 0}, {0, 4, 0}, 0.5f), 1},
        {"L", extruded({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6},
        {"cylinder", cylinder(1, 2, 64), 2 * pi},
        {"cone", cone(1, 0, 3, 64), pi},
        {"ball", ball(1, 64), 4 * pi / 3},
        {"torus", torus(2, 0.5f, 64, 48), pi * pi},
        {"tube", tube({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1, 64), 3 * pi},
        {"mirrored", box({1, 1, 1}).at({2, 0, 0}).withMirror(), 2},
    };
    for (const auto& [name, atOrigin, volume] : cases) {
        const Shape shape = atOrigin.at({3, 4, 5});
        float measured = 0;
        for (std::size_t corner = 0; corner < shape.indices.size(); corner += 3) {
            const Vertex& first = shape.vertices[shape.indices[corner]];
            const Vec3 area =
                cross(shape.vertices[shape.indices[corner + 1]].position - first.position,
                      shape.vertices[shape.indices[corner + 2]].position - first.position);
            measured += dot(area, first.position) / 6;
            ASSERT_GT(dot(area, first.normal), 0) << name;
        }
        EXPECT_NEAR(measured, volume, volume * 0.01f) << name;
    }
}

}  // namespace
}  // namespace content
