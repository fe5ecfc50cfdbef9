// The missions for a player in a car. The car takes the helicopter's name, and drives north.
#include "content/effects/police_lights.h"
#include "content/effects/sparkles.h"
#include "content/models/kit/solids.h"
#include "content/vehicles/chassis.h"
#include "content/vehicles/mission_vehicles.h"
#include "content/vehicles/models/vehicles.h"
#include "engine/physics/contact.h"
#include "engine/render/effects/lens_flare.h"
#include "game/ai/driving/kit_car.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/ai/player_car/car_physics.h"
#include "game/helicopter/equipment/gyro_manage.h"
#include "game/missions/driving/dodge_main.h"
#include "game/missions/driving/radar_flash.h"
#include "game/missions/driving/radar_main.h"
#include "game/missions/driving/rescue_main.h"
#include "game/missions/driving/sanglier_main.h"
#include "game/missions/driving/sanglier_one.h"
#include "tests/journeys/unshipped/animal.h"
#include "tests/journeys/unshipped/fixture_mission.h"

namespace {

using namespace content;
using tools::missionScript;

// Belongs on a car with an AIMain, in a mission whose script is DodgeMain. It passes on each
// contact that the player begins, and leaves it to the script to count a car once.
struct ReportsBumps : Component {
    void onContactBegin(const Contact& contact) override {
        if (isPlayer(contact.other))
            missionScript<DodgeMain>().CollisionAi(*object().get<AIMain>());
    }
};

class CarMission : public FixtureMission {
protected:
    // Metres north of the car's start.
    static Vec3 road(float ahead, float aside = 0) { return at(100 + aside, ahead - 380); }

    // The car is complete before build runs, so build may rely on it. The motor is set to full
    // after the launch and stays so until a test changes it, since driveUntil sets the steering
    // alone.
    void launchWithCar(const OneMission& entry, const std::function<void(MissionBuilder&)>& build) {
        launch(entry, [&](MissionBuilder& mission) {
            helicopter().object().setName("Helicopter");
            Object& player = createObject("Player", {road(0) + worldUp * 0.3f});
            player.layer = layers::player;
            Chassis(vehicles::taxi(), 1000).addTo(player);
            addPoliceLights(player, {});
            player.add<CarPhysics>().bodyColor = makeMaterial();
            car = player.add<KitCar>();
            build(mission);
        });
        driver.holdAxis(Axis::vertical2, 0.05f);
        car->motorInput = 1;
    }

    // Keeps to the line of the road.
    void driveUntil(const std::function<bool()>& condition) {
        // Steering is part of the condition because that is asked again and again on the way. The
        // car aims at a point 15 m ahead on the line of the road: pointing north but 3 m to the
        // side, it is about 11 degrees off and steers with 0.38 of the full input, which it
        // reaches at 30 degrees.
        const auto steerAndAsk = [&] {
            const Vec3 ahead(road(0).x - car->object().position().x, 0, 15);
            car->steerInput =
                clamp(angleDifference(car->object().heading(), headingOf(ahead)) / 30, -1, 1);
            return condition();
        };
        EXPECT_TRUE(driver.runUntil(steerAndAsk, 60))
            << "at " << testing::PrintToString(car->object().position());
    }

    void driveToTheResult() {
        driveUntil([] { return !isPlaying(); });
    }

    // At 7 m/s the shortest route used here, from 40 to 700, takes about 94 seconds, so the car is
    // still on its way when driveUntil gives up after 60.
    static AIMain& addSlowCar(MissionBuilder& mission, float ahead, float to) {
        return addRunawayCar(mission.root(), vehicles::robbersCar(),
                             {.route = resampled({road(ahead), road(to)}, 5), .speed = 7});
    }

    static RadarFlash& addSpeedCamera(Object& parent, Vec3 position) {
        RadarFlash& camera = parent.addChild("Speed camera", {position}).add<RadarFlash>();
        camera.white = camera.object().add<LensFlare>({.brightness = 0});
        camera.object().add<SoundSource>({.clip = sounds::shutter()});
        return camera;
    }

    static void buildBoarDrive(MissionBuilder& mission) {
        mission.script<SanglierMain>();
        mission.endPad({.at = {road(200)}, .armed = true});
        for (const float ahead : {100, 150}) {
            // The first stops in the way, and the second runs on across it.
            Object& object = addAnimal(mission.object(), road(ahead, -10));
            object.setRotation(fromHeading(90));
            object.addChild("Mesh").add<MeshView>(share(box(Vec3(1))), makeMaterial());
            SanglierOne& boar = object.add<SanglierOne>();
            boar.typeMoveFast = true;
            boar.maxSpeed = 0.15f;
            // Both start at -10 beside the line of the road and face across it. Moving 10 brings
            // the first to 0, in the path of the car, and moving 25 takes the second to 15 on the
            // far side.
            boar.distMove = ahead == 100 ? 10 : 25;
        }
    }

    // The end pad is at 200 and the slow car starts at 40, so a gap at 600 lies beyond the finish,
    // while one at 25 comes before either.
    static void buildBridge(MissionBuilder& mission, float gapAt) {
        mission.script<DodgeMain>().balloonExplode = effects::starBurst();
        addSlowCar(mission, 40, 700).object().add<ReportsBumps>();
        mission.zone<FallBridge>({road(gapAt), 5});
        mission.endPad({.at = {road(200)}, .armed = true});
    }

    Ref<KitCar> car;
};

TEST_F(CarMission, RammingTheSpeederArrestsHim) {
    RadarFlash& camera = addSpeedCamera(createObject("Cameras"), road(20, 8));
    // The camera is in place before the launch. The opt1 of 2 below goes with Radar2, as 3 goes
    // with Radar3 in the next test.
    manager().Radar2 = camera.object();
    launchWithCar({.Type = Config::typeRadar, .star3 = 2, .star2 = 1, .opt1 = 2},
                  [](MissionBuilder& mission) {
                      RadarMain& script = mission.script<RadarMain>();
                      script.myAICar = addSlowCar(mission, 40, 750);
                      script.myAICar->object().add<RadarCollide>().myMission = script;
                      // This one star is enough for star2 but not for star3, which is why the win
                      // below is worth two.
                      mission.star<RadarStar>(road(25));
                  });
    driveUntil([&] { return camera.white->brightness > 10; });
    EXPECT_TRUE(camera.object().get<SoundSource>()->isPlaying());
    driveToTheResult();
    expectWon(2);
    EXPECT_EQ(Config::currentScore2, 100);
    EXPECT_TRUE(car->object().get<GyroManage>()->isActive);
    EXPECT_TRUE(missionScript<RadarMain>().myAICar->isFinnish);
}

TEST_F(CarMission, TheSpeederGettingAwayEndsTheArrest) {
    manager().Radar3 = addSpeedCamera(createObject("Cameras"), road(20, 8)).object();
    launchWithCar({.Type = Config::typeRadar, .opt1 = 3}, [](MissionBuilder& mission) {
        mission.script<RadarMain>().myAICar = addSlowCar(mission, 40, 750);
    });
    RadarMain& script = missionScript<RadarMain>();
    script.MissionFailed();
    // The mission has failed by now, so this late contact must not add to the score.
    script.currentlyCollide();
    EXPECT_EQ(Config::currentScore2, 0);
    expectLost("Criminal got away!");
}

TEST_F(CarMission, ASpeedCameraFlashesOnlyTheFastAndOnlyOnce) {
    Ref<RadarFlash> early, late;
    launchWithCar({}, [&](MissionBuilder& mission) {
        // This camera is behind the car, which is closest to it while still standing at the start.
        // A lastTimeFlash below zero at the end shows that it has not flashed.
        early = addSpeedCamera(mission.root(), road(-40, 8));
        late = addSpeedCamera(mission.root(), road(400, 8));
    });
    car->topSpeed = 40;
    driveUntil([&] { return late->enableFlash; });
    const float flashed = late->lastTimeFlash;
    driver.run(4);
    EXPECT_EQ(late->lastTimeFlash, flashed);
    EXPECT_LT(early->lastTimeFlash, 0);
}

TEST_F(CarMission, StoppingAtTheAccidentIsRatedByTheTimeLeft) {
    launchWithCar({.Type = Config::typeRescue, .star3 = 25, .star2 = 10, .opt1 = 30},
                  [](MissionBuilder& mission) {
                      mission.script<RescueMain>().Beacon = mission.beacon(road(200));
                  });
    driveUntil([] { return Config::currentScore > 0 && Config::currentScore < 10; });
    EXPECT_TRUE(isInGame()) << "it is too fast to have arrived";
    // The drive to the result goes on steering but leaves these two inputs alone, so the car keeps
    // braking until the mission ends.
    car->motorInput = 0;
    car->brakeInput = 1;
    driveToTheResult();
    // Two stars mean that between 10 and 25 of the 30 seconds were left.
    expectWon(2);
}

TEST_F(CarMission, ComingLateToTheAccidentLoses) {
    // The beacon is 200 m away, and getting there in 3 seconds would take about 67 m/s on average.
    launchWithCar({.Type = Config::typeRescue, .opt1 = 3}, [](MissionBuilder& mission) {
        mission.script<RescueMain>().Beacon = mission.beacon(road(200));
    });
    driveToTheResult();
    expectLost("It is too late...");
}

TEST_F(CarMission, ABoarThatIsHitCountsOnce) {
    launchWithCar({.Type = Config::typePedestrian, .star3 = 0, .star2 = 1, .opt1 = 40},
                  buildBoarDrive);
    driveToTheResult();
    expectWon(2);
    EXPECT_EQ(Config::winScore, "1");
    // The second boar has run its full 25 m across the road, so the hit that was counted is the
    // first one's.
    EXPECT_THAT(findObject("Mission")->findAllBelow<SanglierOne>()[1]->object().position(),
                isNear(road(150, 15), 1));
}

TEST_F(CarMission, TheBoarDriveIsLostWhenItsTimeIsUp) {
    launchWithCar({.Type = Config::typePedestrian, .opt1 = 3}, buildBoarDrive);
    driveToTheResult();
    expectLost("Time is up...");
}

TEST_F(CarMission, ACarBumpedOnTheBridgeCountsOnce) {
    launchWithCar({.Type = Config::typeDodge, .star3 = 0, .star2 = 1},
                  [](auto& mission) { buildBridge(mission, 600); });
    driveToTheResult();
    expectWon(2);
    EXPECT_EQ(Config::winScore, "1");
}

TEST_F(CarMission, FallingFromTheBridgeLoses) {
    launchWithCar({.Type = Config::typeDodge}, [](auto& mission) { buildBridge(mission, 25); });
    driveToTheResult();
    expectLost("Don't fall from the bridge !");
    // Reporting success after the fall must leave the rating as the loss set it.
    const int rating = Config::winNbStar;
    missionScript<DodgeMain>().MissionOK();
    EXPECT_EQ(Config::winNbStar, rating) << "a fall is the end of it";
}

}  // namespace
