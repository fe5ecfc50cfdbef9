/*
 * Lands the helicopter on a pad carried by a moving vehicle. launchTruck() and launchBoat() build
 * the vehicle and pass it to addPad(), which sets up the script, the deck and the slow zone.
 * landFacing() then chases the pad at the pad's own velocity and sets down with a given heading.
 * Both vehicles travel towards positive z, so heading 0 faces forwards and 180 backwards.
 */
#include "content/vehicles/mission_vehicles.h"
#include "content/vehicles/models/vehicles.h"
#include "engine/physics/body.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/missions/escort/boat_move.h"
#include "game/missions/moving_pad/truck_main.h"
#include "tests/journeys/unshipped/fixture_mission.h"

namespace {

using namespace content;
using tools::missionScript;
using tools::Pilot;

class MovingPad : public FixtureMission {
protected:
    static constexpr float vehicleSpeed = 5;

    // The deck is the mission's own object, not a child of the vehicle; the vehicle only gets a
    // PadPoint, deckHeight above its origin. The caller must still tell the returned script which
    // car or boat it belongs to.
    static TruckMain& addPad(MissionBuilder& mission, Object& vehicle, float deckHeight) {
        TruckMain& script = mission.script<TruckMain>();
        script.myTruckPad = vehicle.addChild("PadPoint", {worldUp * deckHeight});
        script.CameraFirstPos = mission.root().addChild("Camera", {at(20, 20, 20)});
        script.ForcePositionCopter = mission.root().addChild("Afterwards", {at(-50, 0, 0.9f)});
        // An empty template is enough, as the truck test only checks that no clone of it is left
        // at the end.
        script.FixLevel11 = {"FixLevel11", [](Object&) {}};

        Object& pad = mission.object();
        pad.layer = layers::ground;
        // Kinematic, so forces do not push the deck, yet it has a velocity that landFacing() can
        // match.
        pad.add<Body>({.kinematic = true});
        pad.add<Collider>({.shape = BoxShape{{10, 0.4f, 10}}});
        Object& slowZone = pad.addChild("SlowZone");
        slowZone.layer = layers::playerZone;
        slowZone.add<Collider>({.shape = SphereShape{25}, .trigger = true});
        return script;
    }

    void launchTruck(float routeLength) {
        launch({.Type = Config::typeTruck, .star2 = 60}, [=](MissionBuilder& mission) {
            AIMain& truck =
                addRunawayCar(mission.root(), vehicles::truck(),
                              {.route = resampled({at(0, 30), at(0, 30 + routeLength)}, 5),
                               .speed = vehicleSpeed});
            addPad(mission, truck.object(), 5.5f).myCar = truck;
        });
    }

    void launchBoat() {
        launch({.Type = Config::typeTruck, .star2 = 60}, [](MissionBuilder& mission) {
            // The box is 1 m high and centred at 0.5, so the water's surface is 1 m above the
            // stage, which is where the hull's height starts from. It reaches from z = 0 to 400
            // and so contains the harbour at 390.
            Object& sea = mission.root().addChild("Sea", {at(0, 200, 0.5f)});
            sea.layer = layers::water;
            sea.add<Collider>({.shape = BoxShape{{100, 1, 400}}, .trigger = true});
            Object& hull = mission.root().addChild("Boat", {at(0, 40, 1 + BoatMove::rideHeight)});
            hull.add<Body>({.kinematic = true});
            BoatMove& boat = hull.add<BoatMove>();
            boat.MAXSPEED = vehicleSpeed;
            boat.watterEffect = hull.addChild("Wake");
            boat.firstCheck = mission.root().addChild("Harbour", {at(0, 390)}).add<AIChecks>();
            TruckMain& script = addPad(mission, hull, 1);
            script.isBoat = true;
            script.myBoat = boat;
        });
    }

    void landFacing(float heading) {
        fly([heading](Pilot& pilot) {
            const Object& pad = missionScript<TruckMain>().object();
            // Passing the pad's velocity lets the approach close in on a moving deck instead of
            // trailing behind it.
            const auto follow = [&](float height) {
                pilot.approach(pad.position() + worldUp * height, heading,
                               pad.get<Body>()->velocity());
            };
            pilot.skipIntro();
            while (distance(pilot.position(), pad.position() + worldUp * 6.0f) > 2.5f) follow(6);
            // By now the helicopter is within 8.5 m of the pad, well inside the slow zone's 25 m
            // radius.
            EXPECT_EQ(pilot.helicopter().BACKWARD_MAXSPEED, 15);
            while (!pilot.helicopter().IsOnGround) follow(-1);
            // Aiming 1 m below the deck keeps the descent going until contact. The wait then gives
            // the script time to judge the landing.
            pilot.wait(3);
        });
    }
};

TEST_F(MovingPad, OnATruckEarnsThreeStarsBackwards) {
    launchTruck(350);
    landFacing(180);
    expectWon(3);
    tools::clickWhenShown(driver, "onClickWinEndMission");
    driver.runFrames(1);
    // Leaving the win screen moves the helicopter to the Afterwards point that addPad() placed.
    EXPECT_THAT(position(), isNear(at(-50, 0, 0.9f), 0.2f));
    EXPECT_FALSE(findObject("FixLevel11(Clone)"));
}

TEST_F(MovingPad, OnABoatEarnsTwoStarsForwardsInTime) {
    launchBoat();
    landFacing(0);
    expectWon(2);
    EXPECT_TRUE(missionScript<TruckMain>().myBoat->isFinnish);
}

TEST_F(MovingPad, IsLostWhenTheTruckArrives) {
    // At a speed of 5 the 40 m route takes about 8 s, so the truck arrives long before the 60 s
    // wait is over.
    launchTruck(40);
    fly([](Pilot& pilot) { pilot.wait(60); });
    expectLost(localised("level_help_message_land_truck", 2));
}

}  // namespace
