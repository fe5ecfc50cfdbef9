/*
 * Puts a car with four driven wheel colliders on a slab, lets it roll for three seconds, then
 * checks that the visible wheel takes its pose from the first collider. The fixture builds the
 * scene and the test alternates undrawn frames with explicit draws.
 */
#include "game/ai/driving/rolling_wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/drawing_test.h"

namespace game {
namespace {

// A car of four wheels on a wide slab, with its first wheel seen.
class RollingWheelTest : public DrawingTest {
protected:
    RollingWheelTest() {
        createObject("Slab", {.position = {0, -1, 0}})
            .add<Collider>({.shape = BoxShape{{400, 2, 400}}});
        car.add<Collider>({.shape = BoxShape{{1.8f, 0.6f, 4}}});
        car.add<Body>({.mass = 30, .drag = 0.05f, .angularDrag = 0.5f});
        for (const Vec3 corner :
             {Vec3(-0.8f, 0, 1.3f), {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}}) {
            wheels.push_back(&car.addChild("Mount", {corner}).add<WheelCollider>());
        }
        seen.add<RollingWheel>(*wheels[0]);
        for (WheelCollider* wheel : wheels) wheel->motorTorque = 15;
        run(3);
    }

    float rolled() const { return anglesOf(seen.localRotation()).x; }

    // Declared before seen, because members are initialised in order and seen is made as a child
    // of car. Both exist before the constructor body uses them.
    Object& car = createObject("Car", {.position = {0, 1, 0}});
    Object& seen = car.addChild("Wheel");
    std::vector<WheelCollider*> wheels;
};

// It turns only for a picture, so one after frames that were not drawn must catch up with them.
TEST_F(RollingWheelTest, ShowsItsColliderInEveryDrawnFrame) {
    const WheelCollider& wheel = *wheels[0];
    wheels[0]->steerAngle = 12;
    // This draw brings the wheel up to date, so before holds the pose of a drawn frame.
    app.draw();
    for (const int undrawn : {1, 4, 9}) {
        SCOPED_TRACE(undrawn);
        const Quat before = seen.localRotation();
        runFrames(undrawn);
        app.draw();
        const float rolledBy = wheel.rpm() / 60 * 360 * undrawn / framesPerSecond;
        // Two rotations are never more than 180 degrees apart, so the roll is folded the same way:
        // 200 degrees compares as 160.
        EXPECT_NEAR(angleBetween(before, seen.localRotation()),
                    std::abs(angleDifference(0, rolledBy)), 2);
        // Rolling leaves the wheel's own right axis in place, so this sees the steering alone.
        EXPECT_THAT(seen.localRotation() * worldRight, isNear(fromHeading(12) * worldRight));
        EXPECT_THAT(seen.localPosition(),
                    isNear(wheel.object().localPosition() - worldUp * wheel.hubDrop()));
    }
}

}  // namespace
}  // namespace game
