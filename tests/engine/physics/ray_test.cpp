/*
 * Casts thin and wide rays into small scenes and compares each hit with an answer found another
 * way: by hand, from the field's own heightAt, or by the plain searches entryIntoField and
 * entryIntoBox. The random tests use fixed seeds, so a failing attempt can be repeated by its
 * number. The two that compare random hits and misses also check how many hits there were, lest
 * they pass without meeting anything.
 */
#include "engine/geometry/mesh.h"
#include "engine/math/random.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using RayTest = PhysicsTest;

SharedMesh pyramid() {
    Mesh mesh;
    for (const Vec3 corner : {Vec3(0, 2, 0), {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}) {
        mesh.addVertex({corner});
    }
    // Vertex 0 is the tip and 1 to 4 go round the base, which stays open. The remainder closes the
    // ring: side 4 joins corner 4 to 4 % 4 + 1 = 1.
    for (std::uint32_t side = 1; side <= 4; ++side) mesh.addTriangle(0, side, side % 4 + 1);
    return share(mesh);
}

TEST_F(RayTest, FindsTheTopOfEveryShapeScaledWithItsObject) {
    // Tops are heights in the world, after the scale of 2. The box is 3 high about a centre at 1,
    // so it ends at (1 + 1.5) * 2 = 5; the capsule of height 6 ends at 3 * 2 = 6.
    const struct {
        ColliderDef def;
        float top;
    } cases[] = {{{.shape = BoxShape{{1, 3, 1}}, .centre{0, 1, 0}}, 5},
                 {{.shape = SphereShape{2}}, 4},
                 {{.shape = CapsuleShape{1, 6}, .trigger = true}, 6},
                 {{.shape = MeshShape{pyramid()}}, 4},
                 {{.shape = MeshShape{pyramid()}, .trigger = true}, 4}};
    for (const auto& [def, top] : cases) {
        Object& object = createObject("shape", {.position{100, 0, 0}, .scale = Vec3(2)});
        const Collider& collider = object.add<Collider>(def);
        for (const float radius : {0.0f, 0.6f}) {
            const auto hit = physics().cast({.from{100, 20, 0}, .length = 30, .radius = radius});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, &collider);
            EXPECT_NEAR(hit->distance, 20 - top - radius, 0.06) << def.shape.index();
        }
        // The cases share one place, so a shape left active could be hit instead of the next one.
        object.setActive(false);
    }
}

TEST_F(RayTest, AnUnusableShapeIsReportedOnceAndSpoilsNothingElse) {
    // This shape holds no mesh. Two steps are run, so an error repeated in each step would be
    // counted twice.
    createObject("hollow").add<Collider>({.shape = MeshShape{}});
    floor();
    runSteps(2);
    EXPECT_THAT(log.take(Severity::error), testing::SizeIs(1));
    EXPECT_TRUE(physics().cast({.from = worldUp}));
}

TEST_F(RayTest, AgreesWithTheHeightFieldEverywhere) {
    const auto field =
        terrain([](Vec3 p) { return 40 + 9 * std::sin(p.x) * std::cos(1.3f * p.z); });
    Random random(3);
    for (int attempt = 0; attempt < 500; ++attempt) {
        const Vec2 spot = attempt == 0 ? Vec2(0) : random.inUnitCircle() * 1400.0f;
        const Vec3 aim = atHeight(spot, field->heightAt(spot));
        // Odd attempts slant by 0.2 along x. That direction is not of unit length, but the start
        // is set back by the same vector, so the line still runs through aim.
        const Vec3 direction(attempt % 2 * 0.2f, -1, 0);
        const auto hit = physics().cast({.from = aim - direction * 50.0f, .direction = direction});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, isNear(aim, 0.02f));
        EXPECT_GT(hit->normal.y, 0);
    }
}

// Where a ray first dips under the field, found by small steps and then halving the last one.
std::optional<float> entryIntoField(const Ray& ray, const HeightField& field) {
    const auto below = [&](float along) {
        const Vec3 point = ray.from + ray.direction * along;
        return point.y < field.heightAt({point.x, point.z});
    };
    constexpr float stride = 0.05f;
    for (float along = stride; along <= ray.length; along += stride) {
        if (!below(along)) continue;
        float above = along - stride;
        // The crossing stays between above, which is over the ground, and along, which is under
        // it; 20 halvings cut the stride of 0.05 to about 5e-8.
        for (int halving = 0; halving < 20; ++halving) {
            const float middle = (above + along) / 2;
            (below(middle) ? along : above) = middle;
        }
        return along;
    }
    return {};
}

// Long, nearly level rays cross many blocks of cells, skimming hills or passing just above them.
TEST_F(RayTest, LongRaysOverTheHeightFieldMeetItWhereItRisesIntoThem) {
    const auto field =
        terrain([](Vec3 p) { return 40 + 9 * std::sin(p.x / 20) * std::cos(1.3f * p.z / 20); });
    Random random(11);
    int hits = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const Vec2 spot = random.inUnitCircle() * 1000.0f;
        const Vec3 from = atHeight(spot, field->heightAt(spot) + random.between(0.5f, 8.0f));
        const float heading = toRadians(random.between(0.0f, 360.0f));
        const Vec3 direction =
            unit(Vec3(std::sin(heading), random.between(-0.04f, 0.0f), std::cos(heading)));
        const Ray ray{.from = from, .direction = direction, .length = 300};
        const auto expected = entryIntoField(ray, *field);
        const auto hit = physics().cast(ray);
        ASSERT_EQ(hit.has_value(), expected.has_value()) << attempt;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *expected, 0.05f) << attempt;
        ++hits;
    }
    // Both outcomes must be well represented: over 40 hits and at least 21 misses among the 200
    // rays.
    EXPECT_GT(hits, 40);
    EXPECT_LT(hits, 180);
}

// A peak, 5 m high, where the point of the field in the middle is raised: a sphere swept towards
// it meets it only when it passes lower over it than its radius, however far below the rest of its
// way the ground lies.
TEST_F(RayTest, AFatRayOverAPeakMeetsItOnlyWhenItSkimsIt) {
    constexpr float top = 45, radius = 0.5f;
    terrain([](Vec3 p) { return std::abs(p.x) < 6 && std::abs(p.z) < 6 ? top : 40; });
    const auto towards = [](float height, float length) {
        return physics().cast(
            {.from{-40, height, 0}, .direction{1, 0, 0}, .length = length, .radius = radius});
    };
    // Starting at x = -40, the longer ray runs on to 40 and the shorter ends at 1, just past the
    // peak. The centre passes 0.4 over the top, within the radius of 0.5, or 0.8 over it, which is
    // clear.
    for (const float length : {80.0f, 41.0f}) {
        const auto skimming = towards(top + radius - 0.1f, length);
        ASSERT_TRUE(skimming) << length;
        EXPECT_NEAR(skimming->point.x, 0, 0.5f);
        EXPECT_FALSE(towards(top + radius + 0.3f, length)) << length;
    }
    // This one ends at x = -5, and its radius carries it only to -4.5.
    EXPECT_FALSE(towards(top + radius - 0.1f, 35)) << "short of it";
}

// Where a ray of the given radius first meets a box that stands square to the axes, if it does.
std::optional<float> entryIntoBox(const Ray& ray, Vec3 centre, Vec3 half) {
    // The ray is inside the box while it is within its extent on all three axes, from the latest
    // entry to the earliest exit. Starting leaves at the ray's length rules out a box beyond its
    // end.
    float enters = -INFINITY, leaves = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        // Growing the box by the radius keeps its corners square, so a wide ray counts here as a
        // cube and not as a ball.
        const float from = ray.from[axis] - centre[axis], reach = half[axis] + ray.radius;
        // A ray parallel to these two faces never crosses them, and there is nothing to divide by:
        // it misses outright, or the axis sets no limit.
        if (ray.direction[axis] == 0) {
            if (std::abs(from) > reach) return {};
            continue;
        }
        const float near = (-reach - from) / ray.direction[axis];
        const float far = (reach - from) / ray.direction[axis];
        // With a negative direction near and far change places, hence min and max. From -10, with
        // a reach of 1 and a direction of 1, they are 9 and 11.
        enters = std::max(enters, std::min(near, far));
        leaves = std::min(leaves, std::max(near, far));
    }
    // A box behind the start or around it counts as missed.
    if (enters < 0 || enters > leaves) return {};
    return enters;
}

// Long rays, slanted or along an axis, thin or wide, each against every crate of a yard.
TEST_F(RayTest, LongRaysMissNothingThatLiesAlongThem) {
    Random random(7);
    std::vector<Vec3> crates;
    constexpr Vec3 half(0.5f);
    for (int row = -5; row <= 5; ++row) {
        for (int column = -5; column <= 5; ++column) {
            crates.push_back({column * 20 + random.around(8), random.between(0.0f, 12.0f),
                              row * 20 + random.around(8)});
            box("crate", crates.back(), half * 2.0f);
        }
    }
    int hits = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        // From afar, at a crate or just past it.
        const Vec3 from{random.around(150), random.between(-2.0f, 14.0f), random.around(150)};
        Vec3 aim = crates[static_cast<std::size_t>(random.below(static_cast<int>(crates.size())))] +
                   random.inUnitSphere() * 1.5f;
        // Every fourth ray is exactly level, which takes the branch for a zero direction in
        // entryIntoBox.
        if (attempt % 4 == 0) aim.y = from.y;
        const Ray ray{.from = from,
                      .direction = unit(aim - from),
                      .length = 300,
                      .radius = attempt % 2 * 0.5f};
        std::optional<float> nearest;
        for (const Vec3 crate : crates) {
            const auto entry = entryIntoBox(ray, crate, half);
            if (entry && (!nearest || *entry < *nearest)) nearest = entry;
        }
        const auto hit = physics().cast(ray);
        ASSERT_EQ(hit.has_value(), nearest.has_value()) << attempt;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *nearest, 1e-3f) << attempt;
        ++hits;
    }
    EXPECT_GT(hits, 100);
}

TEST_F(RayTest, TakesTheNearestOfItsLayersWhereItIsNow) {
    floor().layer = 9;
    Object& sea = box("sea", {0, 0, 0}, {6000, 10, 6000}, true);
    sea.layer = 4;
    const auto heightHit = [](float from, LayerMask layers) {
        const auto hit = physics().cast({.from{700, from, -900}, .length = 50, .layers = layers});
        return hit ? hit->point.y : -99;
    };
    // The sea reaches from -5 to 5. From 3 a ray starts inside it and finds the floor instead;
    // from 56 a length of 50 ends at 6, just above it.
    EXPECT_FLOAT_EQ(heightHit(20, maskOf(4, 9)), 5);
    EXPECT_FLOAT_EQ(heightHit(20, maskOf(9)), 0);
    EXPECT_FLOAT_EQ(heightHit(3, maskOf(4, 9)), 0) << "not what it starts in";
    EXPECT_FLOAT_EQ(heightHit(56, allLayers), -99) << "out of reach";
    // No step runs between this move and the cast, so the cast must see the new place at once: 2 +
    // 5 = 7.
    sea.moveBy({0, 2, 0});
    EXPECT_FLOAT_EQ(heightHit(20, allLayers), 7);
}

}  // namespace
}  // namespace engine
