/*
 * Checks generated solids by measuring them and cut patches by their bounds. The volume of a solid
 * is summed from its triangles alone, so a hole, a reversed face or a wrong size shows up as a
 * wrong number. Nothing here needs an engine or a scene.
 */
#include "content/models/kit/solids.h"

#include <gtest/gtest.h>

#include "content/models/kit/hull.h"
#include "content/models/kit/patch.h"
#include "tests/support/near.h"

namespace content {
namespace {

// A gap, or a face that is inside out, changes the signed volume; more so away from the origin.
TEST(Solids, AreClosedFaceOutwardAndAreLitFromOutside) {
    // The volumes come from geometry: the L has an area of 3 and a depth of 2, the torus 2 x pi
    // squared x 2 x 0.25, the cone a third of its cylinder.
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
        {"hull", hull({{1, 0, 2, 1, 2}, {-2, 0, 2, 1, 2}}, {.sides = 64}), 3 * pi},
        {"wing", wing({{{0, 0, 0}, 1, 1}, {{2, 0, 0}, 1, 1}}), 1.243f},
        {"fin", wing({{{0, 2, 0}, 1, 1}, {{0, 0, 0}, 1, 1}}), 1.243f},
        {"mirrored", box({1, 1, 1}).at({2, 0, 0}).withMirror(), 2},
    };
    for (const auto& [name, atOrigin, volume] : cases) {
        const Shape shape = atOrigin.at({3, 4, 5});
        float measured = 0;
        for (std::size_t corner = 0; corner < shape.indices.size(); corner += 3) {
            const Vertex& first = shape.vertices[shape.indices[corner]];
            // Twice the triangle's area, pointing to the side from which its corners run
            // anticlockwise.
            const Vec3 area =
                cross(shape.vertices[shape.indices[corner + 1]].position - first.position,
                      shape.vertices[shape.indices[corner + 2]].position - first.position);
            // The signed volume of the tetrahedron between the triangle and the origin. For
            // corners (1,0,0), (0,1,0) and (0,0,1) the area is (1,1,1) and the share 1/6. Faces
            // turned toward the origin subtract.
            measured += dot(area, first.position) / 6;
            // Zero fails too, so a triangle without area is caught as well as a normal that points
            // inward.
            ASSERT_GT(dot(area, first.normal), 0) << name;
        }
        // Flat sides fall short of a true circle, by about 0.16% with 64 of them, which is well
        // within the 1%.
        EXPECT_NEAR(measured, volume, volume * 0.01f) << name;
    }
}

TEST(Patch, IsCutRightThroughAndLiesJustAboveTheSkin) {
    const Figure window = rectangle({-0.5f, 0.2f}, {0.3f, 0.6f});
    // The same outline in both directions round must give the same patch.
    for (const Figure& figure : {window, Figure(window.rbegin(), window.rend())}) {
        const Bounds bounds = patch(box({2, 2, 2}), grown(figure, 0.1f)).bounds();
        // Grown by 0.1, the figure spans -0.6 to 0.4 and 0.1 to 0.7, which land on z and y. The
        // box ends at x = 1 and -1, and the patch lies 0.005 outside both sides.
        EXPECT_THAT(bounds.low, isNear(Vec3(-1.005f, 0.1f, -0.6f), 0.001f));
        EXPECT_THAT(bounds.high, isNear(Vec3(1.005f, 0.7f, 0.4f), 0.001f));
    }
}

}  // namespace
}  // namespace content
