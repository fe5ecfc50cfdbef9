#include "engine/geometry/mesh.h"
#include "engine/physics/ground_probe.h"
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

// A deck of small bumps, one metre to a cell, that climbs away from its near edge.
SharedMesh bumpyDeck(int cells) {
    Mesh mesh;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float bump = 0.08f * std::sin(2.3f * column) * std::cos(1.7f * row);
            mesh.addVertex({{column - cells / 2.0f, 0.05f * row + bump, row}});
        }
    }
    const auto corner = [cells](int column, int row) {
        return static_cast<std::uint32_t>(row * (cells + 1) + column);
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            mesh.addQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row));
        }
    }
    return share(mesh);
}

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

    void steer(float degrees) {
        for (WheelCollider* wheel : wheels) wheel->steerAngle = degrees;
    }

    // What a probe finds along each wheel's spring, for the wheels of the next step to find.
    std::vector<std::optional<Hit>> probeUnderWheels() const {
        std::vector<std::optional<Hit>> found;
        for (const WheelCollider* wheel : wheels) {
            const Object& mount = wheel->object();
            const WheelDef& def = wheel->def();
            found.push_back(
                groundUnder({mount.position(), -mount.up(), def.suspensionTravel + def.radius},
                            body, mount.layer));
        }
        return found;
    }

    // The number of wheels on the ground.
    int expectWheelsFound(const std::vector<std::optional<Hit>>& expected, int step) const {
        int onGround = 0;
        for (std::size_t index = 0; index < wheels.size(); ++index) {
            const WheelCollider& wheel = *wheels[index];
            EXPECT_EQ(wheel.isOnGround(), expected[index].has_value()) << step;
            if (!wheel.isOnGround() || !expected[index]) continue;
            EXPECT_NEAR(wheel.hubDrop(), expected[index]->distance - wheel.def().radius, 1e-3f)
                << step;
            ++onGround;
        }
        return onGround;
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

// Asleep, a car costs nothing, but it must still answer new orders and notice its ground going.
TEST_F(WheelTest, AStandingCarSleepsUntilItIsDrivenOn) {
    car.add<EachStep>([&] { body.applyForce(Vec3(0)); });
    drive(0, 40);
    run(3);
    ASSERT_TRUE(body.isAsleep()) << "held on the brake, and pushed by nothing";
    const Vec3 parked = car.position();
    drive(15, 0);
    run(1);
    EXPECT_FALSE(body.isAsleep());
    EXPECT_GT(car.position().z, parked.z + 1);
}

TEST_F(WheelTest, ASleepingCarFallsWhenTheGroundUnderItsWheelsGoes) {
    // Its top is well below the body, which only the wheels reach.
    Object& deck = box("deck", {0, 0.5f, 0}, {6, 1, 8});
    car.setPosition({0, 2, 0});
    drive(0, 40);
    run(3);
    ASSERT_TRUE(body.isAsleep());
    EXPECT_NEAR(car.position().y, 1.59, 0.03);
    deck.destroy();
    run(1);
    EXPECT_NEAR(car.position().y, 0.59, 0.03);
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

// Each wheel should find just what a probe along its own ray finds, on a height field, on a mesh
// and on another car, from the pose that the step begins with, and on a plank that is laid just
// ahead of it, moved under it and taken away while it drives.
TEST_F(WheelTest, WheelsFindWhatAProbeFinds) {
    createObject("deck", {{0, -0.2f, 3}}).add<Collider>({.shape = MeshShape{bumpyDeck(24)}});
    box("parked", {0.6f, 0.2f, 16}, {1.2f, 0.8f, 2});
    Ref<Object> plank;
    const auto movePlank = [&](int step) {
        const Vec3 under = car.position() - worldUp * 0.5f;
        if (step == 40) plank = &box("plank", under + Vec3(0, 0, 3), {3, 0.3f, 1});
        if (step == 70) plank->setPosition(under + Vec3(0.5f, 0, 0.5f));
        if (step == 90) plank->destroy();
    };
    std::vector<std::optional<Hit>> expected;
    int checked = 0, onGround = 0, onPlank = 0;
    car.add<EachStep>([&] {
        if (checked > 0) {
            onGround += expectWheelsFound(expected, checked);
            for (const auto& hit : expected)
                onPlank += hit && plank && &hit->collider->object() == plank.get();
        }
        movePlank(checked);
        expected = probeUnderWheels();
        ++checked;
    });
    drive(12, 0);
    run(4);
    EXPECT_GT(car.position().z, 20) << "over the deck and the parked car";
    EXPECT_GT(onGround, checked * 2);
    EXPECT_LT(onGround, checked * 4) << "some wheels left the ground";
    EXPECT_GT(onPlank, 20) << "the plank was under the wheels both where it was laid and moved";
}

// Cells smaller than the car, each a little higher or lower than the next, while the car turns
// across their rows and columns.
TEST_F(WheelTest, WheelsFindWhatAProbeFindsOnAFieldOfSmallCells) {
    constexpr float cellSize = 1.5f;
    auto field = std::make_shared<HeightField>(64, 64 * cellSize);
    for (int row = 0; row < field->pointsPerSide(); ++row) {
        for (int column = 0; column < field->pointsPerSide(); ++column) {
            const Vec3 point = field->pointAt(column, row);
            const float rise = smoothStep(2, 8, length(Vec2(point.x, point.z)));
            field->set(column, row, 0.06f + 0.04f * rise * std::sin(2.3f * column + row));
        }
    }
    createObject("field").add<Collider>({.shape = HeightFieldShape{field}});
    std::vector<std::optional<Hit>> expected;
    int checked = 0, onGround = 0;
    car.add<EachStep>([&] {
        if (checked > 0) onGround += expectWheelsFound(expected, checked);
        expected = probeUnderWheels();
        ++checked;
    });
    drive(10, 0);
    steer(20);
    run(5);
    EXPECT_GT(length(Vec2(car.position().x, car.position().z)), 10) << "out over the bumps";
    EXPECT_GT(onGround, checked * 3);
}

}  // namespace
}  // namespace engine
