#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

class WheelTest : public PhysicsTest {
protected:
    WheelTest() {
        terrain([](Vec3) { return 0; });
        for (const Vec3 corner : {Vec3(-1, 0, 1), {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}) {
            wheels.push_back(
                &car.addChild("wheel", {corner * Vec3(0.8f, 0, 1.3f)}).add<WheelCollider>());
        }
        run(2);
    }

    void drive(float motor, float brake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    Object& car = box("car", {0, 1, 0}, {1.8f, 0.6f, 4});
    Body& body = car.add<Body>({.mass = 30, .drag = 0.05f, .angularDrag = 0.5f});
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, ACarDrivesAndStops) {
    EXPECT_NEAR(car.position().y, wheels[0]->hubDrop() + 0.35, 0.01);
    EXPECT_NEAR(car.position().y, 0.59, 0.03);
    drive(15, 0);
    run(3);
    EXPECT_THAT(body.velocity(), isNear({0, 0, 16}, 0.5f));
    EXPECT_NEAR(wheels[0]->rpm(), 435, 15);

    drive(5, 40);
    run(2);
    const Vec3 stopped = car.position();
    run(2);
    EXPECT_THAT(car.position(), isNear(stopped, 0.02f));
}

TEST_F(WheelTest, PositiveSteeringTurnsRight) {
    drive(8, 0);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    run(2);
    EXPECT_NEAR(car.heading(), 45, 20);
    EXPECT_GT(car.position().x, 1);
    EXPECT_GT(car.up().y, 0.99);
}

TEST_F(WheelTest, WheelsIgnoreTriggersAndCarryNothingOnceSwitchedOff) {
    box("zone", {0, 0, 0}, {10, 0.8f, 10}, true);
    run(1);
    EXPECT_NEAR(car.position().y, 0.59, 0.03);
    for (WheelCollider* wheel : wheels) wheel->setEnabled(false);
    run(1);
    EXPECT_NEAR(car.position().y, 0.3, 0.03);
    EXPECT_FALSE(wheels[0]->isOnGround());
}

}  // namespace
}  // namespace engine
