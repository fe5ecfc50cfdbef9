// What is too slight to be solid by its own looks still stands in the helicopter's way.
#include "content/maps/scenery/districts.h"

#include "content/models/buildings/roadside.h"
#include "content/models/desert/desert_works.h"
#include "content/models/nature/animals.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/state/layers.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

using SlightThings = EngineTest;

// Sends one prop through the same merging as a map's scenery and makes colliders of the two meshes
// that come out: what can be landed on goes to the ground layer, what only obstructs to the
// structure layer.
void addAsScenery(const Prop& prop) {
    const Districts merged = mergeIntoDistricts({prop});
    for (const auto& [mesh, layer] :
         {std::pair{merged.landable, layers::ground}, {merged.obstacles, layers::structure}}) {
        // A prop may fill only one of the two meshes, and an empty one gets no object.
        if (mesh->triangleCount() == 0) continue;
        Object& object = createObject("Scenery");
        object.layer = layer;
        object.add<Collider>({.shape = MeshShape{mesh}});
    }
}

TEST_F(SlightThings, AreSolidFromTheSideButNoPlaceToLand) {
    const struct {
        const char* name;
        Prop prop;
        // Measured from the prop's own origin.
        Vec3 struckAt;  // from the west, 10 m off
        // How far the surface stands out to the west of struckAt. The lamp's 0.2 means that a ray
        // starting 10 m off must stop after 9.8 m.
        float reach;    // toward the west
        // Set where a ray straight down may pass through the middle, so that the check from above
        // is left out.
        bool isOpenAtTheTop = false;
    } cases[] = {
        {"lamp", streetLamp(), {0, 4, 0}, 0.2f},
        {"traffic light", trafficLight(), {0, 4.2f, 0}, 0.3f},
        {"fence", railFence({0, 0, -3}, {0, 0.4f, 3}, palette::white), {0, 0.9f, 1}, 0.15f},
        {"sheep", grazingSheep(), {0, 1.1f, 0.2f}, 0.47f},
        {"cow", grazingCow(palette::black), {0, 1.2f, -0.5f}, 0.57f},
        {"pylon", pylon(), {0, 12, 0}, 1.72f, true},
        {"sagging wire", wire({0, 21, -50}, {0, 21, 50}), {0, 17.5f, 0}, 0.25f},
        {"pumpjack's crank", pumpjack(), pumpjackShaft + Vec3(0, 1, -1), 1.45f},
    };
    // At 100 m apart, no prop comes within the 20 m ray cast at another.
    const Vec3 west(-10, 0, 0), apart(100, 0, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        addAsScenery(cases[i].prop.at(apart * static_cast<float>(i)));
    runSteps(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, prop, struckAt, reach, isOpenAtTheTop] = cases[i];
        SCOPED_TRACE(name);
        const Vec3 spot = apart * static_cast<float>(i);
        // West is -x, so the ray runs toward +x and ends 10 m beyond struckAt.
        const auto struck = physics().cast({spot + struckAt + west, -unit(west), 20});
        ASSERT_TRUE(struck);
        EXPECT_NEAR(struck->distance, length(west) - reach, 0.1f);
        EXPECT_EQ(struck->collider->layer(), layers::structure);
        if (isOpenAtTheTop) continue;
        // Comes down at x = 0 and takes only z from struckAt. The first thing met must be
        // structure, because isLevelAndOpen accepts nothing but ground as a place to land.
        const auto onTop = physics().cast({.from = spot + Vec3(0, 50, struckAt.z)});
        ASSERT_TRUE(onTop);
        EXPECT_EQ(onTop->collider->layer(), layers::structure);
    }
}

TEST_F(SlightThings, AWireStopsWhatFliesIntoItAtSpeed) {
    constexpr float speed = 45;  // faster than any helicopter, and a step's flight twice the wire's
    addAsScenery(wire({0, 21, -50}, {0, 21, 50}));
    // Where it hangs lower toward the middle of its span.
    for (const Vec2 along : {Vec2{-40, 19.7f}, {-12, 17.7f}, {0, 17.5f}, {30, 18.8f}}) {
        SCOPED_TRACE(along.x);
        // The wire runs along z at x = 0, so along.x is the place on the span and along.y the
        // wire's height there. The ball starts 20 m to the west, and without gravity it keeps that
        // height until it strikes.
        Object& rotor = createObject("Rotor", {{-20, along.y, along.x}});
        rotor.add<Collider>({.shape = SphereShape{0.6f}});
        Body& body = rotor.add<Body>({.mass = 1000, .gravity = false});
        body.setVelocity({speed, 0, 0});
        runSteps(50);
        EXPECT_LT(rotor.position().x, 0);
        // A ball that had not yet arrived would also be west of the wire, but still at full speed.
        // The lost speed proves that it struck.
        EXPECT_LT(body.velocity().x, speed / 2);
        // Takes the spent ball out of the way before the next one flies.
        rotor.setActive(false);
    }
}

// Each layer holds its props' triangles, the skyline only the large ones, and none has room to
// spare: a map's meshes are large.
TEST(Districts, HoldEachLayersTrianglesAndNoSpareRoom) {
    const Prop tower{.walls = block({20, 40, 20}, palette::white),
                     .trim = block({2, 1, 2}, palette::black),
                     .clutter = block({1, 1, 1}, palette::red)};
    const Prop shed{.body = block({4, 3, 4}, palette::white),
                    .clutter = block({0.5f, 2, 0.5f}, palette::red)};
    const Districts merged =
        mergeIntoDistricts({tower, shed.at({50, 0, 0}), tower.at({300, 0, 0})});

    // The triangles of one whole block, whatever its size, so the counts below are simply numbers
    // of blocks. Plain has two towers' walls and a shed's body, 3, of which only the walls are
    // large enough for the skyline, 2.
    const std::size_t face = block({1, 1, 1}, palette::white).triangleCount();
    const struct {
        int layer;
        std::size_t triangles;
        std::size_t onSkyline;
    } expected[] = {{layers::plain, 3 * face, 2 * face},
                    {layers::largeProps, 2 * face, 0},
                    {layers::smallProps, 3 * face, 0}};
    // One district for each layer in use, although the second tower stands 300 m away.
    ASSERT_EQ(merged.all.size(), std::size(expected));
    for (const auto& [layer, triangles, onSkyline] : expected) {
        SCOPED_TRACE(layer);
        const auto district = std::ranges::find(merged.all, layer, &District::layer);
        ASSERT_NE(district, merged.all.end());
        EXPECT_EQ(district->mesh->triangleCount(), triangles);
        // A layer with nothing on the skyline may have no skyline mesh at all, which counts as 0.
        EXPECT_EQ(district->skyline ? district->skyline->triangleCount() : 0, onSkyline);
        for (const SharedMesh& mesh : {district->mesh, district->skyline}) {
            if (!mesh) continue;
            EXPECT_EQ(mesh->vertices.capacity(), mesh->vertices.size());
            EXPECT_EQ(mesh->indices.capacity(), mesh->indices.size());
        }
    }
}

}  // namespace
}  // namespace content
