/*
 * Runs lane traffic on a small road and checks how cars appear, fade, turn, wait, get rammed and
 * share lanes with mission cars. The fixture lays the road and switches the manager off, so that a
 * test either switches it on again or places single cars with spawn(). Cars are found by their
 * InstDestroyTraffic component, while the manager keeps its own count, and some tests compare
 * both. Missions act on the traffic through components that the tests add to objects of their own.
 */
#include "content/vehicles/traffic.h"

#include "content/vehicles/mission_vehicles.h"
#include "engine/render/camera.h"
#include "game/ai/lanes/set_mission_way.h"
#include "game/ai/traffic/ai_checker.h"
#include "game/ai/traffic/change_by_speed.h"
#include "game/ai/traffic/checker_box.h"
#include "game/ai/traffic/dump_away.h"
#include "game/ai/traffic/follow_ai_car.h"
#include "game/ai/traffic/give_way.h"
#include "game/ai/traffic/inst_destroy_traffic.h"
#include "game/ai/traffic/shader_alpha.h"
#include "tests/content/vehicles/test_track.h"

namespace content {
namespace {

// A road that runs north to a fork, whose arms are dead ends.
class Traffic : public TestTrack {
protected:
    // Lanes count from 0 here, but holderId and SetMissionWay count them from 1, hence the "+ 1"
    // where these are used.
    static constexpr int northbound = 0, southbound = 1;
    static constexpr int leftTurn = 0, rightTurn = 1;

    Traffic() {
        const Vec3 fork{0, 0, 200};
        build([&](Object&) {
            addTraffic({{{{0, 0, -150}, fork}, {fork, {-100, 0, 200}}, {fork, {100, 0, 200}}}, {}});
        });
        manager = findOn<VantoFastTraffic>(VantoFastTraffic::objectName);
        // Left on, the manager would add cars of its own among those that a test places.
        manager->setEnabled(false);
    }

    static auto cars() { return world().findAll<InstDestroyTraffic>(); }

    // Relies on findAll() listing the newest car last, as the manager's call is not asked for the
    // car.
    Object& spawn(int lane, int waypoint) {
        manager->InstantiateAiCar(0, lane, waypoint);
        return cars().back()->object();
    }

    Ref<VantoFastTraffic> manager;
};

TEST_F(Traffic, AppearsUpToItsCapAndGoesAtOnceWhenSwitchedOff) {
    manager->setEnabled(true);
    manager->maxCount = 3;
    run(10);
    EXPECT_EQ(cars().size(), 3u);
    EXPECT_EQ(manager->countCars, 3);

    build([](Object& mission) { mission.add<SetTrafic>(true); });
    // One frame is enough for the count to reach zero. The five seconds after it show that no car
    // comes back.
    runFrames(1);
    EXPECT_EQ(manager->countCars, 0);
    run(5);
    EXPECT_TRUE(cars().empty());
    EXPECT_THAT(manager->posChecker->position(), isNear(Vec3(-5555)));
}

TEST_F(Traffic, ComesTowardAHoveringPlayerButEitherWayAtSpeed) {
    manager->setEnabled(true);
    // With a cap of zero no car appears, yet the checkers still gather waypoints, which is all
    // that is measured here.
    manager->maxCount = 0;
    const auto foundAhead = [&](int lane) {
        return std::ranges::count(manager->posCheckers[0]->waypoints, lane + 1,
                                  &Waypoint::holderId);
    };
    // These are static, so the test can stand in for whatever sets them and choose the player's
    // speed directly.
    changeBySpeed::rigido = player.add<Body>({.gravity = false});
    changeBySpeed::seted = true;
    run(2);
    EXPECT_GT(foundAhead(southbound), 0);
    EXPECT_EQ(foundAhead(northbound), 0);
    EXPECT_TRUE(manager->posCheckers[3]->SpawnPoint);

    // Moving north, the player must also find the lane that runs its own way, and the fourth
    // checker stops being a spawn point.
    changeBySpeed::rigido->setVelocity({0, 0, 3});
    run(3);
    EXPECT_GT(foundAhead(northbound), 0);
    EXPECT_FALSE(manager->posCheckers[3]->SpawnPoint);
}

TEST_F(Traffic, FadesWhenSeenAndLeavesSoonerOnceItHasBeenNear) {
    camera.add<Camera>({.lens = {.farPlane = 2000}});
    const Ref<Object> car = spawn(northbound, 14);
    const Ref<shaderAlpha> fade = car->get<shaderAlpha>();
    run(0.35f);
    EXPECT_NEAR(car->get<MeshView>()->opacity, 0.5f, 0.1f);
    EXPECT_NEAR(car->position().y, 0, 0.1f);
    run(1);
    // The car has been near the player until now. Moved 350 above it, the player is far enough
    // away for the fade to begin.
    player.setPosition(car->position() + worldUp * 350.0f);
    run(0.3f);
    EXPECT_NEAR(fade->Alpha_, 0.5f, 0.15f);
    // Coming back halfway through the fade does not save the car: it still goes, and the count
    // with it.
    player.setPosition(car->position());
    run(0.4f);
    EXPECT_FALSE(car);
    EXPECT_EQ(manager->countCars, 0);
}

TEST_F(Traffic, TakesTheTurnsOfItsPathAndTurnsBackAtADeadEnd) {
    player.setPosition({0, 50, 150});
    // Side is the sign of x on that arm, so multiplying by it lets one set of limits serve both
    // arms.
    for (const auto& [turn, side] : {std::pair{leftTurn, -1.0f}, {rightTurn, 1.0f}}) {
        Object& car = spawn(northbound, 14);
        TrafficCar& follower = *car.get<TrafficCar>();
        follower.KnowPath = true;
        follower.path = {turn};
        EXPECT_TRUE(runUntil([&] { return car.position().x * side > 100; }, 25));
        EXPECT_FALSE(follower.KnowPath);
        EXPECT_TRUE(runUntil([&] { return car.position().x * side < 50; }, 15));
        // Cars keep 3 to the right of the road's middle. Coming back west from the right arm, that
        // is z = 203; coming back east from the left arm, 197.
        EXPECT_NEAR(car.position().z, 200 + 3 * side, 1);
        car.destroy();
        runFrames(1);
    }
}

TEST_F(Traffic, WaitsUntilTheLastThingAheadHasLeftOrVanished) {
    // The blocks overlap in the northbound lane, which runs at x = 3. One is moved away and the
    // other destroyed, as the car has to notice both ways of leaving, and must not start after the
    // first.
    Object& first = block(layers::player, {3, 1, 0}, Vec3(2));
    Object& second = block(layers::player, {3, 1, 0.5f}, Vec3(2));
    const Object& car = spawn(northbound, 0);
    run(15);
    first.moveBy(worldUp * 20.0f);
    run(3);
    EXPECT_LT(speedOf(car), 0.5f);
    EXPECT_LT(car.position().z, -4);
    second.destroy();
    run(3);
    EXPECT_GT(speedOf(car), 10);
}

TEST_F(Traffic, NeverWaitsForACarThatWaitsForIt) {
    const Object& first = spawn(northbound, 3);
    Object& oncoming = spawn(southbound, 3);
    runFrames(2);
    // Now the two face each other in one lane, 10 apart. If each waited for the other, neither
    // would ever move.
    oncoming.place(first.position() + worldForward * 10.0f, fromHeading(180));
    run(5);
    EXPECT_GT(speedOf(first), 5);
    EXPECT_GT(speedOf(oncoming), 5);
}

TEST_F(Traffic, IsThrownAsideOnlyIfItAppearedDuringAMission) {
    const Object& early = spawn(southbound, 0);
    // Without the argument, SetTrafic leaves the traffic on the road: the early car is still there
    // at the end.
    build([](Object& mission) { mission.add<SetTrafic>(); });
    const Object& rammed = spawn(northbound, 5);
    // Without a driver it stays in the tank's way, on the same line x = 3.
    rammed.get<CarAIControlVanto>()->driving = false;
    const Object& mission = build([](Object& root) {
        addMissionCar(root, vehicles::tank(), {.route = {{3, 0, -140}, {3, 0, 150}}});
    });
    ASSERT_TRUE(runUntil([&] { return bool(rammed.get<DumpAway>()->colision); }, 15));
    EXPECT_TRUE(findOn<SoundSource>("DumpSFX")->isPlaying());
    run(4);
    EXPECT_FALSE(early.get<DumpAway>());
    EXPECT_FALSE(rammed.get<TrafficCar>()->isEnabled());
    EXPECT_GT(rammed.position().x, 8);
    // The ram must hardly slow the mission's car.
    EXPECT_GT(speedOf(mission.findBelow<Body>()->object()), 14);
    // With its wheels off, it lies on its tyres and not sunk to the bottom of its body.
    EXPECT_NEAR(rammed.position().y, 0, 0.05f);
    // An up.y of 0.95 allows a lean of about 18 degrees.
    EXPECT_GT(rammed.up().y, 0.95f);
}

TEST_F(Traffic, AMissionsCarCanUseItsLanesBeFollowedAndPullOver) {
    Ref<Object> leader, chaser;
    build([&](Object& root) {
        // This route leaves the road at once, so a car found at x = 3 is there because of the lane
        // and not its route.
        const Path elsewhere{{3, 0, -150}, {-100, 0, 0}};
        const MissionCar first =
            addMissionCar(root, vehicles::taxi(), {.route = elsewhere, .speed = 8, .startAt = 10});
        first.object.add<SetMissionWay>(northbound + 1, 1);
        Object& trigger = first.object.addChild("Give way");
        trigger.layer = layers::playerZone;
        trigger.add<Collider>({.shape = SphereShape{2}, .trigger = true});
        giveWay& yields = trigger.add<giveWay>();
        yields.trafficControl = first.object.get<TrafficCar>();
        yields.aiControl = first.driver;
        const MissionCar second =
            addMissionCar(root, vehicles::policeCar(), {.route = elsewhere, .speed = 7});
        followAICar& follows = second.object.add<followAICar>();
        // The chaser is given no lane, only the leader's driver, so it can be in the lane only by
        // following.
        follows.targetAi = first.driver;
        follows.aicontrol = second.driver;
        leader = first.object;
        chaser = second.object;
    });
    // Meeting this block sets off the leader's trigger. It then leaves lane driving and parks
    // about 8 to the right of the lane, at x = 11.
    block(layers::player, {3, 1, 0}, Vec3(2), true);
    ASSERT_TRUE(runUntil([&] { return !leader->get<TrafficCar>()->isEnabled(); }, 30));
    EXPECT_NEAR(chaser->position().x, 3, 1);
    EXPECT_TRUE(runUntil([&] { return !leader->get<CarAIControlVanto>()->driving; }, 20));
    EXPECT_THAT(leader->position(), isNear({11, 0, -3}, 3));
}

}  // namespace
}  // namespace content
