// Rockets on a firing range, and the pursuits that no catalogue entry uses.
#include "content/missions/pursuits/kit/night.h"
#include "content/missions/pursuits/kit/rocket_pod.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/vehicles/mission_vehicles.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/helicopter/equipment/can_magnet.h"
#include "game/helicopter/equipment/rocket.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/missions/demolition/demolition_count.h"
#include "game/missions/no_escape/no_escape_magnet.h"
#include "game/missions/no_escape/no_escape_rocket.h"
#include "tests/journeys/unshipped/fixture_mission.h"

namespace content {
namespace {

using tools::Pilot;

// One rocket pod and one fixed target, with no mission script. The pod and the target are filled
// in while launch() builds the mission, and the tests then fire the pod directly and read the
// damage from the health.
class FiringRange : public FixtureMission {
protected:
    FiringRange() {
        launch({.Type = Config::typeNoEscapeRocket}, [this](MissionBuilder& mission) {
            pod = addRocketPod(mission);
            target = mission.point("Target", {at(30, 70, 3)});
            target->layer = layers::armouredTarget;
            target->add<Collider>({.shape = BoxShape{Vec3(4)}, .trigger = true});
        });
        // The health is static and outlives a test, so each test has to start it again at 100.
        NoEscapeRocket::healthPunzer = 100;
    }

    // Searches the world anew at each call, so a rocket that has gone is no longer in the list.
    static std::vector<Ref<Rocket>> rockets() { return world().findAll<Rocket>(); }

    // Returns the harm done.
    float fireAndWait() {
        // Waits up to 4.1 s for the rocket to be gone, then 2 s more, so the pod has cooled down
        // before the next call. A launch after 1.9 s would be refused, as the first test shows.
        // The result is 0 when nothing was harmed.
        const float before = NoEscapeRocket::healthPunzer;
        pod->Launch();
        EXPECT_TRUE(driver.runUntil([] { return rockets().empty(); }, 4.1));
        driver.run(2);
        return before - NoEscapeRocket::healthPunzer;
    }

    Ref<WeaponSystem> pod;
    Ref<Object> target;
};

TEST_F(FiringRange, ThePodCoolsDownAndReloadsAfterTheFourth) {
    pod->Launch();
    driver.run(1.9);
    pod->Launch();
    // The second launch came 1.9 s after the first, too early, so there is still just one rocket
    // in the air.
    EXPECT_EQ(rockets().size(), 1u);
    EXPECT_TRUE(!pod->m1->isActive() && pod->m2->isActive());
    for (int shot = 2; shot <= 4; ++shot) {
        driver.run(2.1);
        pod->Launch();
    }
    // Brackets the reload after the fourth shot: still empty after 1.4 s, full again after 1.6 s.
    driver.run(1.4);
    EXPECT_FALSE(pod->m1->isActive() || pod->m4->isActive());
    driver.run(0.2);
    EXPECT_TRUE(pod->m1->isActive() && pod->m4->isActive());
}

TEST_F(FiringRange, RocketsHomeOnlyOnATargetAndHarmOnlyTheLiving) {
    // No target is set yet, so this rocket flies past and does no harm.
    EXPECT_EQ(fireAndWait(), 0);
    pod->currentTarget = target;
    // Each hit takes 20 to 29. Three take at most 87 of the 100 and five at least 100, so the loop
    // ends after four or five hits. The shot that follows finds nobody living and must change
    // nothing.
    while (NoEscapeRocket::healthPunzer > 0)
        ASSERT_THAT(fireAndWait(), testing::AllOf(testing::Ge(20), testing::Le(29)));
    EXPECT_EQ(fireAndWait(), 0);
}

TEST_F(FiringRange, ARocketWhoseTargetIsGoneFliesStraightOn) {
    pod->currentTarget = target;
    pod->isCarMission = true;
    // Set before the launch, because the rocket's top speed is expected to include the
    // helicopter's forward speed of 30.
    helicopter().SpeedForward = 30;
    pod->Launch();
    const Rocket& rocket = *rockets().front();
    EXPECT_EQ(rocket.MAX_VITESSE, 2 * rocket.forceZ + 30);
    target->destroy();
    // One frame lets the rocket notice that its target is gone before its nose is recorded as the
    // course to hold.
    driver.runFrames(1);
    const Vec3 nose = rocket.object().forward();
    driver.run(0.5);
    EXPECT_LT(angleBetween(rocket.object().forward(), nose), 0.1f);
}

// Two cars that drive away side by side, under one of three scripts. Each launch function builds
// the same cars through launchWithCars() and adds its own script and equipment. The cars, magnet
// and pod are kept so that the tests can act on them directly instead of flying to them.
class Runaways : public FixtureMission {
protected:
    // Two cars, which drive 150 m.
    void launchWithCars(int type, const std::function<void(MissionBuilder&)>& addScript) {
        launch(
            {.Type = type, .HasSB = true, .star3 = 2, .star2 = 1, .opt2 = 2},
            [&](MissionBuilder& mission) {
                for (const float x : {-30, 30}) {
                    const Path route = resampled({at(x, 40), at(x, 190)}, 5);
                    cars.push_back(addRunawayCar(mission.root(), vehicles::escortCar(), {route}));
                }
                addScript(mission);
            });
        // Goes straight into play, since most of these tests only let time run and have no pilot
        // to skip the intro.
        Config::Step = Config::stepInGame;
    }

    void launchOnTheBridge() {
        launchWithCars(Config::typeNoEscape,
                       [](auto& mission) { mission.template script<NoescapeMain>(); });
    }

    void launchWithMagnet() {
        launchWithCars(Config::typeNoEscapeMagnet, [this](MissionBuilder& mission) {
            NoEscapeMagnet& script = mission.script<NoEscapeMagnet>();
            // The script and the fixture share one magnet, so the test can attach a car to it by
            // hand.
            script.myRockets = magnet = addMagnet(mission);
            script.myBeacon = mission.beacon(at(0, -60));
            mission.endPad({.at = {at(0, -60)}, .name = "EndMissionCopter"});
            // Only the first car can be attached to the magnet; the second one just escapes.
            cars[0]->object().add<CanMagnet>();
        });
    }

    void launchWithTank() {
        launchWithCars(Config::typeNoEscapeRocket, [this](MissionBuilder& mission) {
            NoEscapeRocket& script = mission.script<NoEscapeRocket>();
            // The tank drives far off to the side, at x = 200, away from both cars.
            const MissionCar tank = addMissionCar(mission.root(), vehicles::tank(),
                                                  {resampled({at(200, 0), at(200, 100)}, 5)});
            beaconOn(mission, tank.object);
            markTarget(mission, script, tank.body);
            script.myRockets = pod = addRocketPod(mission);
            script.crossHair = pod->ViseurPos;
            script.DestroyFire = mission.point("Fire", {});
            // Hidden from the start, so that finding it later would mean that the tank's ending
            // had run.
            script.DestroyFire->setActive(false);
            cars[0]->object().add<NoEscapeOne>();
        });
    }

    std::vector<Ref<AIMain>> cars;
    Ref<Aimant> magnet;
    Ref<WeaponSystem> pod;
};

TEST_F(Runaways, OnTheBridgeOnlyCarsThatWereStoppedCount) {
    launchOnTheBridge();
    // The other car drives on and escapes during the 20 s. One car stopped reaches star2 = 1 but
    // not star3 = 2, so the score is 1 and two stars are earned.
    cars[0]->CarDestroy();
    driver.run(20);
    expectWon(2);
    EXPECT_EQ(Config::winScore, "1");
}

TEST_F(Runaways, TheBridgeIsLostWhenAllEscape) {
    launchOnTheBridge();
    driver.run(20);
    expectLost("All opponents are escaped...");
}

TEST_F(Runaways, ACarCaughtByTheMagnetIsDroppedAndThePadWins) {
    launchWithMagnet();
    EXPECT_FALSE(findObject("Beacon"));
    magnet->AttachObject(*cars[0]->object().get<CanMagnet>());
    // The brake button lets go of the car, and the magnet is off from then on. The beacon appears
    // only some time later, so the test waits for it before flying to the pad.
    driver.press(Button::brake);
    EXPECT_FALSE(magnet->isMagnet);
    ASSERT_TRUE(driver.runUntil([] { return static_cast<bool>(findObject("Beacon")); }, 20));
    EXPECT_EQ(manager().myWrite->radarTarget, findObject("Beacon"));
    fly([](Pilot& pilot) {
        pilot.landAt(at(0, -60));
        pilot.wait(2);
    });
    expectWon(2);
}

TEST_F(Runaways, TheMagnetLosesWhenAllEscape) {
    launchWithMagnet();
    driver.run(20);
    expectLost(localised("opponents_escape"));
}

TEST_F(Runaways, ARocketThrowsACarAndTheTankMissionEndsOnce) {
    launchWithTank();
    const Object& car = cars[0]->object();
    // The rocket is created 4 m above the car with its nose pitched straight down, so the hit
    // depends neither on the pod nor on aiming.
    instantiate(pod->RocketT, {car.position() + worldUp * 4.0f, fromAngles({90, 0, 0})})
        .get<Rocket>()
        ->SetInit(30);
    driver.run(1);
    EXPECT_TRUE(car.get<NoEscapeOne>()->isDead);
    EXPECT_GT(car.position().y, at(0, 0, 5).y);
    driver.run(20);
    expectWon(3);

    // Puts the finished mission back into play with the tank's health at 0. The fire must stay
    // hidden, which shows that the ending is not run a second time.
    Config::Step = Config::stepInGame;
    NoEscapeRocket::healthPunzer = 0;
    driver.run(1);
    EXPECT_FALSE(findObject("Fire"));
}

TEST_F(FixtureMission, ThingsBurstOnceWhenTheHelicopterTouchesThem) {
    launch({.Type = Config::typeDemolitionCount, .star3 = 3, .star2 = 2},
           [](MissionBuilder& mission) {
               mission.script<DemolitionCount>();
               // The flight to z = 80 and back passes through the first two balloons twice and
               // never reaches the one at 300. A score of 2 therefore means that each burst once,
               // which meets star2 = 2 but not star3 = 3.
               for (const float z : {30, 60, 300}) {
                   DemolitionOne& balloon = mission.zone<DemolitionOne>({at(0, z, 15), 5});
                   balloon.object().add<SoundSource>({.clip = sounds::thud()});
                   // The nearest balloon gets no explosion, so bursting with and without one are
                   // both covered.
                   if (z > 30) balloon.balloonExplode = blast(3);
               }
               mission.endPad({.at = {at(0, 0)}, .armed = true});
           });
    fly([](Pilot& pilot) {
        pilot.hoverAt(at(0, 80, 15));
        pilot.hoverAt(at(0, 0, 15));
        pilot.landOnEndPad();
    });
    expectWon(2);
    EXPECT_EQ(Config::winScore, "2");
}

// The parameter is true for the night vision variant and false for the cow, and it also names the
// test.
class NightSearch : public FixtureMission, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, NightSearch, testing::Bool(),
                         [](const auto& test) { return test.param ? "NightVision" : "Cow"; });

TEST_P(NightSearch, TheGaugeFillsFromTheFirstTouchOfTheBeam) {
    const bool nightVision = GetParam();
    // Taken before the launch, as building the night scene may change the fog. Only the cow
    // variant is expected to alter it.
    const float clearAir = atmosphere().fogDensity;
    launch({.Type = Config::typeSpotlightFind, .star3 = 10, .star2 = 100},
           [=](MissionBuilder& mission) {
               ChaseMission1& script = mission.script<ChaseMission1>();
               script.isNightVision = nightVision;
               script.isCowFind = !nightVision;
               equipForNight(mission, script);
               MeshView& body = addParkedVehicle(mission.root(), vehicles::oldCar(), {at(0, 35)});
               hideInTheDark(script, body, Vec3(3));
               equipForCapture(mission, script, body, {.seconds = 20});
               script.placeFind = mission.beacon(at(-100, 0));
               mission.zone<DockerBslow2>({at(-100, 0), 30}).myMission = script;
           });
    const Write& texts = *manager().myWrite;
    EXPECT_EQ(texts.msgTopLeft,
              nightVision ? "Find the Arms smuggling!" : localised("msg_find_cow"));
    EXPECT_EQ(atmosphere().fogDensity == clearAir, nightVision);

    // Sets the helicopter down at a point, lets time pass there and returns the gauge, which is
    // static and belongs to the script.
    const auto visit = [this](Vec3 point, float heading, double seconds) {
        driver.place(point, heading);
        driver.run(seconds);
        return ChaseMission1::chasingProgress;
    };
    // The vehicle stands 35 m ahead, yet the gauge stays at 0 until the place at (-100, 0) has
    // been visited. The same spot and heading then fill it.
    EXPECT_EQ(visit(at(0, 0, 15), 0, 1), 0);
    EXPECT_EQ(visit(at(-100, 0, 15), 0, 1), 0);
    EXPECT_EQ(texts.msgInstruction, nightVision ? "Find contraband in the village"
                                                : localised("level_help_message_find_cow", 1));
    EXPECT_GT(visit(at(0, 0, 15), 0, 1), 0);
    // Far away and facing the other way, so the beam cannot be on the vehicle. The gauge must fill
    // by itself over the 20 s given to equipForCapture(). That is longer than star3 = 10 and well
    // under star2 = 100, hence two stars.
    visit(at(0, -200, 15), 180, 20);
    expectWon(2);
}

}  // namespace
}  // namespace content
