/*
 * Simulates vehicles on flat ground and checks where they end up, how fast they go and what they
 * report. Each fixture builds one vehicle in its constructor; the tests then set its fields, let
 * simulated time pass and measure. The fleeing car depends on static members of Config, so its
 * fixture fills them in before building it. The driving model is fed steering and pedal step by
 * step, while the helicopter takes its orders through its pilot.
 */
#include "content/vehicles/mission_vehicles.h"

#include "content/vehicles/ai_helicopter.h"
#include "content/vehicles/chassis.h"
#include "game/ai/mission_cars/control_ai.h"
#include "game/core/state/config.h"
#include "tests/content/vehicles/test_track.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the reports in order, so that a list of exactly one entry also proves that nothing was
// reported twice.
struct Referee : Component, EscapeReferee {
    void isOUT(bool) override { reports.push_back("out"); }
    void finishOK() override { reports.push_back("escaped"); }

    std::vector<std::string> reports;
};

class RunawayCar : public TestTrack {
protected:
    RunawayCar() {
        entry.Type = Config::typeNoEscapeRocket;
        // This points at the fixture's own entry, so a test can still change the kind of mission
        // after the car is built.
        Config::currentMISSION = &entry;
        Config::Step = Config::stepInGame;
        build([this](Object& root) {
            ai = addRunawayCar(root, vehicles::escortCar(),
                               {.route = {{0, 0, 0}, {0, 0, 100}, {60, 0, 100}}});
        });
    }

    Object& car() const { return ai->object(); }

    OneMission entry;
    // Member initialisers run before the constructor's body, so the referee exists by the time the
    // car is built.
    std::vector<std::string>& reports = createObject("Mission").add<Referee>().reports;
    Ref<AIMain> ai;
};

TEST_F(RunawayCar, WaitsForThePlayerAndItsDelayThenEscapesOnce) {
    Config::Step = Config::stepInGameButNotReady;
    ai->waitBegin = 5;
    // Six seconds would use up the delay of 5 if it ran already. The car must still stand 4.9
    // seconds after the step changes, so the delay counts only from then on.
    run(6);
    Config::Step = Config::stepInGame;
    run(4.9f);
    EXPECT_THAT(car().position(), isNear({0, 0, 0}, 0.2f));
    run(20);
    EXPECT_THAT(car().position(), isNear({60, 0, 100}, 16));
    // The escape has been reported by now, and destroying the car must not add a second report.
    ai->CarDestroy();
    EXPECT_THAT(reports, ElementsAre("escaped"));
}

TEST_F(RunawayCar, IsCaughtWhenHeldForFourSeconds) {
    // The near face is at z = 3 and the wall reaches from x = -25 to 25, so the car can neither
    // pass nor get round it.
    block(layers::structure, {0, 0, 4}, {50, 10, 2});
    run(3.9f);
    EXPECT_THAT(reports, IsEmpty());
    run(2);
    EXPECT_THAT(reports, ElementsAre("out"));
    EXPECT_TRUE(findObject("Burst(Clone)"));
}

TEST_F(RunawayCar, IsWreckedByWaterAndByObstaclesOnlyIfItCanExplode) {
    // Both blocks are triggers and stop nothing by themselves. The obstacle spans z = 15 to 25 and
    // the water 55 to 65, so being out beyond z = 50 shows that the obstacle was passed unharmed.
    block(layers::obstacle, {0, 0, 20}, Vec3(10), true);
    block(layers::water, {0, 0, 60}, Vec3(10), true);
    EXPECT_TRUE(runUntil([&] { return ai->inOUT; }, 10));
    EXPECT_GT(car().position().z, 50);
    EXPECT_THAT(reports, ElementsAre("out"));
}

TEST_F(RunawayCar, ReportsNothingInAnotherKindOfMission) {
    entry.Type = Config::typeFollowMe;
    // The car does finish its route, so the empty list is not merely a car that never arrived.
    EXPECT_TRUE(runUntil([&] { return ai->isFinnish; }, 20));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(RunawayCar, WakesWhenThePlayerNearsAndGoesOnceItIsBehind) {
    ai->waitBeginDist = 40;
    createObject("Control").add<ControlAI>().allAI = {ai};
    // Over the ground this is 35.4 from the car, already less than 40, yet the car must stay
    // inactive. From straight behind, at 35, it wakes.
    player.setPosition({25, 50, -25});
    run(1);
    EXPECT_FALSE(car().isActive());
    player.setPosition({0, 50, -35});
    run(6);
    EXPECT_GT(car().position().z, 50);
    // Turning round puts the car at the player's back. The reference then turns false because the
    // car is gone.
    player.setAngles({0, 180, 0});
    run(5.1f);
    EXPECT_FALSE(ai);
}

class DrivingModel : public TestTrack {
protected:
    DrivingModel() {
        build([this](Object& root) {
            root.layer = layers::traffic;
            const Chassis chassis(vehicles::taxi(), 30);
            chassis.addTo(root);
            TrafficCar& follower = chassis.addLaneDriver(root, 20);
            // Both drivers are switched off, or they would compete with the pedal and steering
            // that hold() gives.
            follower.setEnabled(false);
            follower.aiControl->setEnabled(false);
            car = root.get<CarControllerVanto>();
        });
        runSteps(10);
    }

    // Repeats the input before each physics step. A remainder shorter than a step still costs a
    // whole one.
    void hold(float steering, float pedal, float seconds) {
        for (; seconds > 0; seconds -= stepTime) {
            car->Move(steering, pedal);
            runSteps(1);
        }
    }

    Ref<CarControllerVanto> car;
};

TEST_F(DrivingModel, ShiftsUpToItsTopSpeedThenBrakesAndReverses) {
    EXPECT_NEAR(car->gearDistribution[2], 0.1984f, 1e-4f);
    hold(0, 1, 8);
    EXPECT_NEAR(car->CurrentSpeed, 20, 0.3f);
    EXPECT_EQ(car->GearNum, 4);
    // A pedal against the direction of travel brakes first and drives the other way only later.
    // The same holds below, when the car rolls backwards and the pedal goes forward.
    hold(0, -1, 0.5f);
    EXPECT_EQ(car->BrakeInput, 1);
    hold(0, -1, 5);
    EXPECT_NEAR(car->CurrentSpeed, -6, 0.3f);
    hold(0, 1, 0.1f);
    EXPECT_EQ(car->BrakeInput, 1);
    car->Immobilize();
    hold(0, 1, 1);
    EXPECT_EQ(car->AccelInput, 0);
}

TEST_F(DrivingModel, SkidsOnlyWithTheTyreModel) {
    hold(0, 1, 6);
    hold(1, 1, 0.6f);
    EXPECT_EQ(car->AvgSkid, 0);
    // The turn is the same as before; only this flag differs, and with it the skid goes from
    // exactly 0 to more than 0.1.
    for (const Ref<WheelVanto>& wheel : car->wheels) wheel->disabledFix = true;
    hold(1, 1, 0.4f);
    EXPECT_GT(car->AvgSkid, 0.1f);
    EXPECT_LT(car->wheels[0]->wheelCollider->sidewaysGrip, 0.5f);
    car->object().moveBy(worldUp * 20.0f);
    hold(0, 0, 0.1f);
    EXPECT_FALSE(car->anyOnGround);
}

TEST_F(DrivingModel, ATyreStandsOnAnySolidUnderItButNotOnATrigger) {
    for (const Ref<WheelVanto>& wheel : car->wheels) wheel->disabledFix = true;
    // The block's top is at y = 1, so adding 1 to the height at which the car rests on the ground
    // puts its tyres right on it.
    const float rideHeight = car->object().position().y;
    block(layers::structure, {40, 0.5f, 0}, {10, 1, 10});
    car->object().setPosition({40, rideHeight + 1, 0});
    hold(0, 0, 0.5f);
    EXPECT_TRUE(car->anyOnGround);
    EXPECT_GT(car->wheels[0]->springCompression, 0);

    car->object().setPosition({80, rideHeight + 20, 0});
    const float hub = car->wheels[0]->object().position().y;
    // The trigger reaches from 1.3 to 0.3 below the hub, where a solid would carry the tyre. The
    // hub is read after the move, as the block is placed relative to it.
    block(layers::ground, {80, hub - 0.8f, 0}, {10, 1, 10}, true);
    hold(0, 0, 0.1f);
    EXPECT_FALSE(car->anyOnGround);
}

TEST_F(DrivingModel, CopesWithNoPoweredWheels) {
    // An average over no wheels risks dividing by zero, and a NaN would spread into the revs.
    for (const Ref<WheelVanto>& wheel : car->wheels) wheel->powered = false;
    hold(0, 1, 0.2f);
    EXPECT_EQ(car->AvgPowerWheelRpmFactor, 0);
    EXPECT_TRUE(std::isfinite(car->RevsFactor));
}

TEST_F(DrivingModel, ADriverSlowsAsItNearsItsTarget) {
    CarAIControlVanto& driver = *car->object().get<CarAIControlVanto>();
    driver.setEnabled(true);
    driver.brakeCondition = BrakeCondition::TargetDistance;
    driver.stopWhenTargetReached = true;
    driver.SetTarget(createObject("Target", {{0, 0, 200}}));
    ASSERT_TRUE(runUntil([&] { return car->object().position().z > 150; }, 20));
    // With about 50 left to the target, the car is down to roughly half its top speed of 20.
    EXPECT_NEAR(car->CurrentSpeed, 10.5f, 1);
    run(20);
    EXPECT_FALSE(driver.driving);
    EXPECT_THAT(car->object().position(), isNear({0, 0, 199}, 2));
}

class AiFlight : public TestTrack {
protected:
    AiFlight() {
        build([this](Object& root) {
            pilot = addAiHelicopter(root, {.course = {{0, 50, 0}, {0, 50, 100}}}).pilot;
        });
        // Assigns through the base class, so only the tunables go back to their defaults and the
        // rest of the object is kept.
        static_cast<AiFlightTunables&>(*pilot->physiqueAi) = {};
        runFrames(1);
    }

    Ref<AiPointToPointMove> pilot;
};

TEST_F(AiFlight, TiltsIntoItsTopSpeedAndCoastsToItsGoal) {
    const Vec3 goal{60, 60, -80};
    // The condition does the flying too: it calls go() before each frame and compares what that
    // returns.
    EXPECT_TRUE(runUntil([&] { return pilot->go(goal) < 40; }, 20));
    EXPECT_NEAR(pilot->physiqueAi->vitesseZ, 8.85f, 0.01f);
    EXPECT_NEAR(findObject("AIModele")->angles().x, 14, 0.2f);
    EXPECT_TRUE(runUntil([&] { return pilot->go(goal) < 2; }, 20));
    EXPECT_LT(pilot->physiqueAi->vitesseZ, 6);
}

TEST_F(AiFlight, FinishesAUTurnWhateverItIsToldMeanwhile) {
    pilot->aiMove->Uturn(1);
    run(0.5f);
    // Neither the opposite turn nor the stop may break off the turn under way. It ends near 177
    // degrees and swings on to about 190.
    pilot->aiMove->Uturn(-1);
    pilot->aiMove->AllStop();
    ASSERT_TRUE(runUntil([&] { return pilot->physiqueAi->makeDemiTour == 0; }, 1));
    EXPECT_NEAR(pilot->object().heading(), 177, 1);
    run(2);
    EXPECT_NEAR(pilot->object().heading(), 190, 1);
}

}  // namespace
}  // namespace content
