/*
 * Checks scalars, rotations, springs, curves, random draws, bounds, meshes and height fields
 * against figures small enough to work out by hand. The tests share no state. Forward is +z, right
 * +x and up +y, and angles are in degrees, given as turns about x, y and z. Several cases sit
 * where a plain formula breaks down, such as a pitch of 90 degrees or a turn between opposite
 * directions.
 */
#include <cstring>

#include "engine/geometry/height_field.h"
#include "engine/geometry/mesh.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "tests/support/near.h"

namespace engine {
namespace {

TEST(Scalars, FollowTheGamesConventions) {
    EXPECT_EQ(sign(0), 1);
    EXPECT_EQ(lerp(2.0f, 4.0f, 7), 4);
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // Adding 360 to -1e-8 rounds to 360 itself in a float, which lies outside the range and must
    // come out as 0.
    EXPECT_EQ(wrap(-1e-8f, 360), 0);
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.25f), 355);
}

TEST(Rotations, TurnTheWayTheirAnglesSay) {
    EXPECT_THAT(fromAngles({0, 90, 0}) * worldForward, isNear(worldRight));
    EXPECT_THAT(fromAngles({90, 0, 0}) * worldForward, isNear(-worldUp));
    EXPECT_THAT(fromAngles({0, 0, 90}) * worldRight, isNear(worldUp));
    // Fixes the order of the turns: z takes right to up, x takes that to forward, and y takes that
    // back to right. In the order x, y, z it would end at -forward.
    EXPECT_THAT(fromAngles({90, 90, 90}) * worldRight, isNear(worldRight));
}

TEST(Rotations, ReadBackAsTheyWereSet) {
    EXPECT_THAT(anglesOf(fromAngles({-20, -100, 200})), isNear({340, 260, 200}));
    // At a pitch of 90 degrees heading and roll turn about the same line, so the whole turn is
    // expected back as heading.
    EXPECT_THAT(anglesOf(fromAngles({90, 30, 0})), isNear({90, 30, 0}, 0.05f));
    for (const Vec3 direction : {Vec3(1, 2, -3), worldUp, -worldForward}) {
        EXPECT_THAT(facing(direction) * worldForward, isNear(unit(direction)));
        EXPECT_THAT(turnBetween(worldForward, direction) * worldForward, isNear(unit(direction)));
    }
}

TEST(Springs, ArriveWithoutPassingTheirGoalOrSpeedLimit) {
    Vec3 position(110, 0, 0), velocity(0);
    for (int step = 0; step < 250; ++step) {
        position = springToward(position, Vec3(0), velocity, {0.6f, 80}, 0.02f);
        ASSERT_GE(position.x, 0);
        ASSERT_LE(length(velocity), 80);
    }
    EXPECT_LT(position.x, 0.1f);
}

TEST(Curves, PassThroughTheirPointsWithoutOvershooting) {
    const Curve curve{{0, 0}, {0.1f, 0.9f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve(0.1f), 0.9f);
    EXPECT_EQ(curve(-1), 0);
    EXPECT_EQ(curve(2), 1);
    for (float x = 0; x < 1; x += 0.01f) EXPECT_LE(curve(x), curve(x + 0.01f));
    EXPECT_FLOAT_EQ(Curve()(0.3f), 0.3f);
}

TEST(RandomDraws, CoverTheirRangeEvenlyAndLeaveOutItsEnd) {
    Random random(7);
    int counts[4] = {};
    // Draws of -1, 0 and 1 land in the first three counts; the fourth is there to catch the
    // excluded 2.
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.between(-1, 2) + 1];
    for (const int value : {0, 1, 2}) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts[3], 0);
}

// A box two metres across at the origin, and rays from five metres out along -z.
TEST(Boxes, AreMetByTheRaysThatPassThroughThem) {
    // The box reaches from -1 to 1, so its near face is four metres ahead of the rays' start: a
    // slope of 0.15 arrives 0.6 aside and meets it, while 0.3 arrives 1.2 aside and misses.
    const Bounds box = Bounds::around(Vec3(0), Vec3(2));
    const Vec3 out{0, 0, -5};
    struct Case {
        const char* ray;
        Vec3 origin, direction;
        bool meets;
    } cases[] = {
        {"straight through", out, worldForward, true},
        {"slanting through a corner of its face", out, unit(Vec3{0.15f, 0.15f, 1}), true},
        {"slanting past", out, unit(Vec3{0.3f, 0, 1}), false},
        {"away from it", out, -worldForward, false},
        {"out from inside", Vec3(0), worldUp, true},
        {"along an axis, within the other two", {0.5f, 0, -5}, worldForward, true},
        {"along an edge", {1, 1, -5}, worldForward, true},
        {"along an axis, beside it", {1.5f, 0, -5}, worldForward, false},
    };
    for (const Case& one : cases)
        EXPECT_EQ(box.meetsRay(one.origin, one.direction), one.meets) << one.ray;
    EXPECT_FALSE(Bounds{}.meetsRay(out, worldForward)) << "an empty box";
}

TEST(Meshes, StayOutsideOutWhenMirrored) {
    Mesh side;
    for (const Vec3 corner : {Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(1, 0, 1)})
        side.addVertex({corner});
    side.addTriangle(0, 1, 2);
    Mesh both = side;
    // Mirroring turns round the order in which a triangle's corners run, so add has to swap it
    // back, or the normals that smoothNormals works out would point into the shape.
    both.add(side, {.scale = {-1, 1, 1}}).smoothNormals();
    EXPECT_THAT(both.vertices.front().normal, isNear(worldRight));
    EXPECT_THAT(both.vertices.back().normal, isNear(-worldRight));
}

// Triangles whose middles fall in three squares of ten metres, the first two interleaved.
TEST(Meshes, SortIntoPartsThatHoldEachTriangleOnce) {
    Mesh mesh;
    for (const float x : {1.0f, 12.0f, 3.0f, 14.0f, -5.0f}) {
        const auto first = mesh.addVertex({{x, 0, 0}});
        mesh.addVertex({{x + 1, 0, 0}});
        mesh.addVertex({{x, 0, 1}});
        mesh.addTriangle(first, first + 1, first + 2);
    }
    mesh.sortIntoParts(10);
    ASSERT_TRUE(mesh.isParted());
    ASSERT_EQ(mesh.parts.size(), 3U);
    // Three vertices were added per triangle, so the triangles' first corners are 0, 3, 6, 9 and
    // 12; a triangle lost, repeated or turned to start at another corner shows here.
    std::multiset<std::uint32_t> firstCorners;
    for (const MeshPart& part : mesh.parts) {
        for (std::uint32_t corner = part.firstIndex; corner < part.firstIndex + part.indexCount;
             corner += 3) {
            firstCorners.insert(mesh.indices[corner]);
            for (int next = 0; next < 3; ++next) {
                const Vec3 at = mesh.vertices[mesh.indices[corner + next]].position;
                EXPECT_EQ(part.bounds.distanceTo(at), 0);
            }
        }
        // A triangle goes where its middle lies, so a part may reach past its square by some of a
        // triangle's one metre.
        EXPECT_LE(part.bounds.size().x, 10 + 1);
    }
    EXPECT_EQ(firstCorners, (std::multiset<std::uint32_t>{0, 3, 6, 9, 12}));
    const Mesh copy = mesh;
    mesh.add(copy);
    EXPECT_FALSE(mesh.isParted());
}

// Two squares side by side, each of its own four corners: the two on the seam that are alike in
// every way become one, and no triangle changes.
TEST(Meshes, JoinOnlyTheVerticesThatAreAlikeInEveryWay) {
    Mesh mesh;
    for (const float x : {0.0f, 1.0f}) {
        const Color seam = x == 0 ? colors::white : colors::red;
        const auto first = mesh.addVertex({{x, 0, 0}});
        mesh.addVertex({{x + 1, 0, 0}, {0, 1, 0}, {0, 0}, x == 0 ? colors::white : seam});
        mesh.addVertex({{x + 1, 0, 1}, {0, 1, 0}, {0, 0}, seam});
        // -0.0f equals 0.0f but has other bits. This corner of the second square matches the first
        // square's third by value, yet has to stay apart, or the memcmp below would fail.
        mesh.addVertex({{x, 0, 1}, {0, 1, 0}, {0, x == 0 ? 0.0f : -0.0f}});
        mesh.addQuad(first, first + 1, first + 2, first + 3);
    }
    const Mesh before = mesh;
    mesh.joinRepeatedVertices();
    // The second square's first corner is the first's second; the others differ in colour or sign.
    EXPECT_EQ(mesh.vertices.size(), before.vertices.size() - 1);
    ASSERT_EQ(mesh.indices.size(), before.indices.size());
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        SCOPED_TRACE(corner);
        const Vertex& was = before.vertices[before.indices[corner]];
        const Vertex& is = mesh.vertices[mesh.indices[corner]];
        EXPECT_EQ(std::memcmp(&was, &is, sizeof(Vertex)), 0);
    }
}

TEST(HeightFields, FollowTheirTriangles) {
    HeightField field(2, 20);
    field.set(1, 1, 8);
    EXPECT_FLOAT_EQ(field.heightAt({0, 0}), 8);
    EXPECT_FLOAT_EQ(field.heightAt({5, 5}), 0);
    // The points lie 10 m apart. This place is on a cell's diagonal that runs down from the 8 to a
    // 0, while (5, 5) is on one that joins two zeros. Blending all four corners would give 2 at
    // both.
    EXPECT_FLOAT_EQ(field.heightAt({5, -5}), 4);
    EXPECT_FLOAT_EQ(field.heightAt({500, 0}), 0);
}

}  // namespace
}  // namespace engine
