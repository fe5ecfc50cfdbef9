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
    for (std::uint32_t side = 1; side <= 4; ++side) mesh.addTriangle(0, side, side % 4 + 1);
    return share(mesh);
}

TEST_F(RayTest, FindsTheTopOfEveryShapeScaledWithItsObject) {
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
        object.setActive(false);
    }
}

TEST_F(RayTest, AnUnusableShapeIsReportedOnceAndSpoilsNothingElse) {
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
        const Vec3 direction(attempt % 2 * 0.2f, -1, 0);
        const auto hit = physics().cast({.from = aim - direction * 50.0f, .direction = direction});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, isNear(aim, 0.02f));
        EXPECT_GT(hit->normal.y, 0);
    }
}

TEST_F(RayTest, TakesTheNearestOfItsLayersWhereItIsNow) {
    floor().layer = 9;
    Object& sea = box("sea", {0, 0, 0}, {6000, 10, 6000}, true);
    sea.layer = 4;
    const auto heightHit = [](float from, LayerMask layers) {
        const auto hit = physics().cast({.from{700, from, -900}, .length = 50, .layers = layers});
        return hit ? hit->point.y : -99;
    };
    EXPECT_FLOAT_EQ(heightHit(20, maskOf(4, 9)), 5);
    EXPECT_FLOAT_EQ(heightHit(20, maskOf(9)), 0);
    EXPECT_FLOAT_EQ(heightHit(3, maskOf(4, 9)), 0) << "not what it starts in";
    EXPECT_FLOAT_EQ(heightHit(56, allLayers), -99) << "out of reach";
    sea.moveBy({0, 2, 0});
    EXPECT_FLOAT_EQ(heightHit(20, allLayers), 7);
}

}  // namespace
}  // namespace engine
