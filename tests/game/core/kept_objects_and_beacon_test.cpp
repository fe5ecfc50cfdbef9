/*
 * Checks which objects outlive a scene load and how beacon rings move in one frame. The first test
 * makes two singletons, then loads a scene while plain objects stand beside the kept ones.
 */
#include "engine/scene/scenes.h"
#include "game/core/markers/beacon.h"
#include "game/core/startup/keep_alive.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using KeptObjectsAndBeacon = EngineTest;

TEST_F(KeptObjectsAndBeacon, OnlyTheFirstKeptAliveObjectIsKeptAndItOutlivesASceneLoad) {
    scenes().add({"Next", [] { createObject("Next"); }});
    const KeepAliveSingleton& first = createObject("Service").add<KeepAliveSingleton>();
    // The second singleton gives way to the first within a frame, object and all, and Instance
    // keeps pointing to the first.
    createObject("Copy").add<KeepAliveSingleton>();
    runFrames(1);
    EXPECT_FALSE(findObject("Copy"));
    EXPECT_EQ(KeepAliveSingleton::Instance().get(), &first);

    createObject("Plain").add<DontDestroy>();
    createObject("Scenery");
    scenes().load("Next");
    runFrames(1);
    EXPECT_FALSE(findObject("Scenery"));
    EXPECT_TRUE(findObject("Service") && findObject("Plain"));
}

TEST_F(KeptObjectsAndBeacon, BeaconRingsFallThroughTheirColumnAndStartAgainAtItsTop) {
    Object& beacon = createObject("Beacon", {{5, 0, 5}});
    Beacon& column = beacon.add<Beacon>();
    column.minY = 0;
    column.maxY = 20;
    // A ring falls 200 / 60 = 3.33 in the frame. From 1 it would reach -2.33, below minY, so the
    // column's height of 20 is added, giving 17.67 and keeping the overshoot.
    const std::pair<Vec3, Vec3> rings[] = {{{1, 10, 2}, {1, 10 - 200 / 60.0f, 2}},
                                           {{1, 1, 2}, {1, 21 - 200 / 60.0f, 2}}};
    for (const auto& [from, to] : rings) beacon.addChild("Ring", {from}).add<BeaconRing>();
    runFrames(1);
    ASSERT_EQ(column.allRing.size(), 2);
    for (std::size_t ring = 0; ring < 2; ++ring) {
        EXPECT_THAT(column.allRing[ring]->object().localPosition(),
                    isNear(rings[ring].second, 1e-4f));
    }
}

}  // namespace
}  // namespace game
