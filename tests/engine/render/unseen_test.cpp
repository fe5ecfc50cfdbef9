// What drawing offers the game without a screen.
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sky.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

using WithoutScreen = EngineTest;

// The camera stands at x = 10 and faces +x, so the point is 20 ahead, 3 up and 4 to the right,
// which is -z here. Through either lens it must land right of and above 640, 360.
TEST_F(WithoutScreen, ScreenPointsAndSightlinesAgree) {
    Camera& camera = createObject("Camera", {{10, 5, 0}, fromHeading(90)}).add<Camera>();
    const Vec3 aheadRightAndUp{30, 8, -4};
    for (const bool orthographic : {false, true}) {
        camera.lens.orthographic = orthographic;
        const Vec3 onScreen = camera.toScreen(aheadRightAndUp);
        EXPECT_GT(onScreen.x, 640);
        EXPECT_GT(onScreen.y, 360);
        // Depth is measured along the view axis; the straight distance would be about 20.6.
        EXPECT_NEAR(onScreen.z, 20, 1e-3f);
        const Sightline line = camera.throughScreen(onScreen);
        EXPECT_THAT(line.origin + line.direction * distance(line.origin, aheadRightAndUp),
                    isNear(aheadRightAndUp));
    }
    // This point is 10 behind the camera, which shows as a negative depth.
    EXPECT_LT(camera.toViewport({0, 5, 0}).z, 0);
}

TEST_F(WithoutScreen, AViewIsSeenOnlyByARunningCameraThatReachesIt) {
    Camera& camera = createObject("Camera").add<Camera>({.layers = maskOf(0, 1)});
    camera.cullDistances[1] = 100;
    MeshView& cube = createObject("Cube").add<MeshView>(skyShell(), makeMaterial());
    // At 102 a view is seen on layer 0 but not on layer 1, whose cull distance is 100; layer 2 is
    // not in the camera's mask. No frame runs between the move and the question, so isSeen() has
    // to go by the present state.
    const struct {
        Vec3 position;
        int layer;
        bool seen;
    } cases[] = {{{0, 0, -5}, 0, false},   {{0, 7, 10}, 0, true},   {{0, 8, 10}, 0, false},
                 {{0, 0, 1002}, 0, false}, {{0, 0, 102}, 1, false}, {{0, 0, 10}, 2, false},
                 {{0, 0, 102}, 0, true},   {{0, 0, 99}, 1, true}};
    for (const auto& [position, layer, seen] : cases) {
        cube.object().setPosition(position);
        cube.object().layer = layer;
        EXPECT_EQ(cube.isSeen(), seen) << testing::PrintToString(position) << " on " << layer;
    }
    camera.setEnabled(false);
    EXPECT_FALSE(cube.isSeen());
}

TEST_F(WithoutScreen, AColourOfItsOwnLeavesOtherViewsAlone) {
    const SharedMaterial shared = makeMaterial();
    MeshView& original = createObject("Original").add<MeshView>(skyShell(), shared);
    original.setColor(colors::red);
    const Ref<MeshView> copy = original.object().copyLooks().get<MeshView>();
    // The copy was taken while red, so this change must reach neither it nor the shared material.
    original.setColor(colors::blue);
    EXPECT_EQ(shared->color, colors::white);
    EXPECT_EQ(copy->color(), colors::red);
}

TEST_F(WithoutScreen, ParticlesCatchUpAndDieOut) {
    auto& smoke = createObject("Smoke").add<ParticleEmitter>({.rate = 10, .life = {2}});
    auto& blast = createObject("Blast").add<ParticleEmitter>(
        {.rate = 10, .burst = 30, .duration = 0.5f, .life = {2}});
    // After 1 s nothing has lived out its 2 s: the burst of 30 plus 10 a second for 0.5 s makes
    // 35.
    run(1);
    EXPECT_NEAR(blast.particleCount(), 35, 1);
    run(20);
    EXPECT_NEAR(smoke.particleCount(), 20, 1);
    EXPECT_EQ(blast.particleCount(), 0u);

    // Only those born in the last second before the stop outlive the next one: 10 of the steady 10
    // * 2 = 20.
    smoke.emitting = false;
    run(1);
    EXPECT_NEAR(smoke.particleCount(), 10, 1);
}

}  // namespace
