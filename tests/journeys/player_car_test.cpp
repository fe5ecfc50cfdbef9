/*
 * Lets a taxi, put together in the test itself, drive at a constant motor input into a pool, and
 * checks both the top speed noted on the way and the loss that the water brings.
 */
#include "content/maps/coast/coast.h"
#include "content/vehicles/chassis.h"
#include "content/vehicles/models/vehicles.h"
#include "engine/physics/collider.h"
#include "game/ai/player_car/car_physics.h"
#include "game/core/state/layers.h"
#include "game/interface/texts/write.h"
#include "tests/journeys/flying_journey.h"

namespace content {
namespace {

using PlayerCar = FlyingJourney;

TEST_F(PlayerCar, SetsTheSpeedRecordAndLosesInTheWater) {
    tools::enterFreeFlight(driver);
    helicopter().object().setName("Helicopter");
    const Place start = coast::junctions::city(0, 2).headed(90);
    const Template recipe{"Car", [](Object& root) {
                              root.layer = layers::player;
                              root.tag = "TopWater";
                              Chassis(vehicles::taxi(), 1000).addTo(root);
                              root.add<KitCar>().motorInput = 1;
                              root.add<CarPhysics>().bodyColor = makeMaterial();
                          }};
    const Object& car =
        instantiate(recipe, {start.above(0.5f), start.pose().rotation, nullptr, "Player"});
    EXPECT_EQ(car.get<CarPhysics>()->bodyColor->color, Config::COLORCAR);

    // The pool is a trigger sphere of radius 10 centred 90 ahead of the start, so the car covers
    // about 80 before it touches the water. It is made after the car and lies on a different
    // layer.
    Object& pond = createObject("Pond", start.ahead(90).pose());
    pond.layer = layers::playerZone;
    pond.add<Collider>({.shape = SphereShape{10}, .trigger = true});
    pond.add<WaterTop>();
    // The speed is read only after the loss, when the whole run-up lies behind the car.
    EXPECT_TRUE(driver.runUntil(hasFailed, 10));
    EXPECT_NEAR(Config::MaxSpeed, 20, 0.5f);
    EXPECT_EQ(findOn<Write>("Main Camera")->failedExplication, "Don't fall in the water !");
}

}  // namespace
}  // namespace content
