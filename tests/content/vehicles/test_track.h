// Level ground at height 0, a camera under its parent, and a bare "Player" high above the origin.
#pragma once

#include "content/scenes/layer_matrix.h"
#include "engine/physics/collider.h"
#include "game/core/state/layers.h"
#include "tests/support/engine_test.h"

namespace content {

using namespace engine;
using namespace game;

class TestTrack : public EngineTest {
protected:
    TestTrack() {
        setLayerMatrix();
        // Sizes are full lengths: 10 high and centred at -5, the ground has its top at 0.
        block(layers::ground, {0, -5, 0}, {3000, 10, 3000});
    }

    // A block has a collider but no body. As a trigger it is noticed without being solid.
    static Object& block(int layer, Vec3 centre, Vec3 size, bool trigger = false) {
        Object& object = createObject("Block", {centre});
        object.layer = layer;
        object.add<Collider>({.shape = BoxShape{size}, .trigger = trigger});
        return object;
    }

    static Object& build(std::function<void(Object&)> make) {
        return instantiate({"Built", std::move(make)});
    }
    static float speedOf(const Object& car) { return length(car.get<Body>()->velocity()); }

    // Checks before each frame and once more at the end, so a condition that already holds costs
    // no frame and running out of time gives false. The condition may be called twice with no
    // frame between, and must bear that.
    bool runUntil(const std::function<bool()>& condition, float seconds) {
        for (; seconds > 0 && !condition(); seconds -= 1.0f / framesPerSecond) runFrames(1);
        return condition();
    }

    Object& player = createObject("Player", {{0, 50, 0}});
    Object& camera = createObject("Rig").addChild("Main Camera", {{0, 50, 0}});
};

}  // namespace content
