// A bare flight scene: flat ground at height 0, the camera, the on-screen controls, and a
// helicopter of three boxes that stands at the origin with its engine off.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "tests/support/engine_test.h"

namespace game {

class HelicopterTest : public EngineTest {
protected:
    static constexpr float restHeight = 0.9f;

    explicit HelicopterTest(bool touchScreen = false);

    // At full power and at rest.
    void hoverAt(Vec3 position, float heading = 0);
    static Object& block(int layer, Vec3 centre, Vec3 size, bool trigger = false);

    Vec3 position() const { return heli->object().position(); }
    Vec3 velocity() const { return heli->body().velocity(); }

    Ref<HelicopterController> heli;
    Ref<PlayerMoveCopter2> playerMove;
    Ref<CameraMove> camera;
};

}  // namespace game
