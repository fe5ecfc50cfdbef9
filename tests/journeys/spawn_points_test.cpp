#include "game/core/pads/start_mission.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;

class SpawnPoints : public FlyingJourney, public testing::WithParamInterface<int> {
protected:
    // Pads and the hangar ask for the engine to be stopped as soon as anything is in their trigger.
    void expectUndisturbedAt(const Object& point, Quat rotation, bool inTheAir) {
        SCOPED_TRACE(point.parent()->name() + " " + point.name());
        driver.place(point.position(), anglesOf(rotation).y);
        if (!inTheAir) helicopter().RepairRespawnHeli();
        driver.run(0.5);
        EXPECT_THAT(position(), isNear(point.position(), inTheAir ? 1 : 0.2f));
        EXPECT_EQ(helicopter().IsOnGround, !inTheAir);
        EXPECT_GT(helicopter().object().up().y, 0.995f);
        EXPECT_FALSE(helicopter().ForceStopEngine || helicopter().IsCrashing);
        ASSERT_TRUE(isPlaying() && isInFreeFlight());
    }
};

TEST_P(SpawnPoints, AreLevelClearAndOutsideEveryTriggerForTheLongestHelicopter) {
    ownHelicopter(12);
    tools::enterFreeFlight(driver, GetParam());
    for (const Ref<StartMission>& pad : manager().allMission) {
        // After a restart it stands there facing north.
        for (const Quat rotation : {pad->ReSpawn->rotation(), noRotation})
            expectUndisturbedAt(*pad->ReSpawn, rotation, false);
    }

    // The pads are away while a mission runs.
    for (const Ref<StartMission>& pad : manager().allMission) pad->object().setActive(false);
    for (const Ref<StartMission>& pad : manager().allMission) {
        expectUndisturbedAt(*pad->SpawnStart, pad->SpawnStart->rotation(), pad->StartAir);
    }
}

INSTANTIATE_TEST_SUITE_P(OfMap, SpawnPoints, testing::Values(1, 2),
                         testing::PrintToStringParamName());

}  // namespace
