/*
 * Builds lanes of waypoints under one parent object and checks their layout, numbering, drawing,
 * speed scaling and checkpoint links. Points made by a lane carry both a waypoint and a
 * checkpoint, so one set of objects serves the lane tests.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "game/ai/lanes/global_change_name.h"
#include "game/ai/lanes/waypoints_holder.h"
#include "game/ai/mission_cars/ai_checks.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class Lanes : public EngineTest {
protected:
    Waypoints_Holder& addLane(int waypoints) {
        Waypoints_Holder& lane = ways.addChild("Lane").add<Waypoints_Holder>();
        lane.wayinst = {"Waypoint", [](Object& point) {
                            point.add<Waypoint>();
                            point.add<AIChecks>();
                        }};
        // The points start 5 above the origin plane and 10 apart, which leaves groundall a height
        // to remove.
        for (int index = 0; index < waypoints; ++index) lane.checkRay({0, 5, 10 * index});
        return lane;
    }

    Object& ways = createObject("Ways");
};

TEST_F(Lanes, AreLaidOutNumberedDrawnAndCleared) {
    createObject("Ground", {{0, -1, 0}}).add<Collider>({.shape = BoxShape{{100, 2, 100}}});
    addLane(1);
    Waypoints_Holder& lane = addLane(2);
    lane.at(0).addWaypoint(false);
    lane.groundall();
    ways.add<globalChangeName>().ChangeNames();
    // Names and ids count from 1 while at() counts from 0, so the third point of the second lane
    // is w2w3, with id 3.
    EXPECT_THAT(findObject("w2w3")->position(), isNear({0, 0, 10}, 0.01f));
    EXPECT_EQ(lane.at(2).holderId, 2);
    EXPECT_EQ(lane.at(2).id, 3);

    lane.showLines = lane.loopGizmos = true;
    lane.drawGizmos();
    EXPECT_EQ(debugDrawing().shapes().size(), 6u);
    lane.deleteallwaypoints();
    EXPECT_TRUE(lane.object().children().empty());
}

TEST_F(Lanes, ScaleTheirSpeedsAndChainTheirCheckpoints) {
    Ref<Waypoints_Holder> lane;
    world().build([&] {
        lane = addLane(3);
        lane->at(1).percentspeed = 60;
        lane->useInreaseSpeed = lane->checksMod = true;
        lane->increaseX = 0.5f;
    });
    runFrames(3);
    // 60 * 0.5 = 30. Three frames have run, so scaling in each of them would have left 7.5.
    EXPECT_EQ(lane->at(1).percentspeed, 30);
    const auto checks = ways.findAllBelow<AIChecks>();
    EXPECT_EQ(checks[1]->nextId, checks[2]);
    EXPECT_FALSE(checks[2]->nextId);
}

TEST_F(Lanes, ACheckpointOffersItsNearestPointUnlessItIsTheLast) {
    Object& object = createObject("Checkpoint");
    for (const float x : {-10.0f, 10.0f, 30.0f}) object.addChild("Point", {{x, x, 0}});
    AIChecks& check = object.add<AIChecks>();
    const auto goalsFrom = [&](Vec3 car) {
        std::set<float> goals;
        // Repeated draws gather the different answers in a set, which is also sorted for
        // ElementsAre.
        for (int draw = 0; draw < 50; ++draw)
            goals.insert(check.getGoal(AIChecks::nearestPoint, car).x);
        return goals;
    };
    EXPECT_THAT(goalsFrom(Vec3(0)), testing::ElementsAre(-10, 10, 30));
    // The link only has to be set for the checkpoint not to be the last, so it may point to
    // itself.
    check.nextId = check;
    // Height does not count: the point at 10 is nearer in space, but on the ground -10 and 10 are
    // equally far and the first wins.
    EXPECT_THAT(goalsFrom({0, 10, 0}), testing::ElementsAre(-10));
    EXPECT_THAT(goalsFrom({25, 0, 0}), testing::ElementsAre(30));
}

}  // namespace
}  // namespace game
