#include "engine/render/camera.h"
#include "engine/ui/widgets/world_text.h"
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

struct OnScreen {
    float height = 0;  // the part of the screen's height that it covers
    bool cutOff = false;
    float foot = 0;  // of the screen's height, from the bottom
};

OnScreen onScreen(const Camera& camera, const WorldText& title) {
    const Bounds own = title.model().surfaces.front().mesh->bounds();
    const Pose pose = title.object().drawnPose();
    Vec2 low(INFINITY), high(-INFINITY);
    for (const float x : {own.low.x, own.high.x}) {
        for (const float y : {own.low.y, own.high.y}) {
            const Vec3 seen = camera.toViewport(pose.toWorld({x, y, 0}));
            if (seen.z <= 0) return {};
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }
    }
    const Vec2 inside = glm::min(high, Vec2(1)) - glm::max(low, Vec2(0));
    if (inside.x <= 0 || inside.y <= 0) return {};
    return {inside.y, inside != high - low, low.y};
}

// Taking off from where a restart puts it, the camera rises past the title over the pad.
TEST_P(SpawnPoints, APadsTitleNeverFillsTheScreenAsTheHelicopterClimbsFromBesideIt) {
    tools::enterFreeFlight(driver, GetParam());
    const Camera& camera = *findMainCamera();
    for (const Ref<StartMission>& pad : manager().allMission) {
        SCOPED_TRACE(pad->object().name());
        driver.place(pad->ReSpawn->position(), 0);
        helicopter().RepairRespawnHeli();
        driver.run(0.5);
        driver.holdAxis(Axis::vertical2, 1);
        float largest = 0;
        for (int frame = 0; frame < 6 * tools::Driver::framesPerSecond; ++frame) {
            driver.runFrames(1);
            if (pad->Text->opacity > 0.5f)
                largest = std::max(largest, onScreen(camera, *pad->Text).height);
        }
        driver.releaseAxes();
        EXPECT_LT(largest, 0.25f);
    }
}

// Landing or taking off beside a pad, the camera looks up at its title from below.
TEST_P(SpawnPoints, APadsTitleNeverHangsCutOffOverAHelicopterLowBesideIt) {
    tools::enterFreeFlight(driver, GetParam());
    const Camera& camera = *findMainCamera();
    for (const Ref<StartMission>& pad : manager().allMission) {
        SCOPED_TRACE(pad->object().name());
        for (const float away : {14.0f, 20.0f}) {
            for (const float bearing : {0.0f, 120.0f, 240.0f}) {
                const Vec3 beside = pad->object().position() + directionOfHeading(bearing) * away;
                // With the pad ahead on the right, as when one lands a little short of it.
                driver.place(beside + worldUp * 2.0f, bearing + 150);
                driver.run(1);
                EXPECT_TRUE(pad->Text->opacity < 0.25f || !onScreen(camera, *pad->Text).cutOff)
                    << away << " m at " << bearing;
            }
        }
    }
}

// Where a restart or the end of a mission leaves it, standing on the ground facing either way.
TEST_P(SpawnPoints, APadsTitleNeverHangsCutOffOverTheHelicopterWhereItIsPutBack) {
    tools::enterFreeFlight(driver, GetParam());
    const Camera& camera = *findMainCamera();
    for (const Ref<StartMission>& pad : manager().allMission) {
        SCOPED_TRACE(pad->object().name());
        const Vec3 back = pad->ReSpawn->position();
        const Vec3 toPad = pad->object().position() - back;
        for (const float heading : {headingOf(toPad), anglesOf(pad->ReSpawn->rotation()).y}) {
            driver.place(back, heading);
            helicopter().RepairRespawnHeli();
            driver.run(1);
            EXPECT_TRUE(pad->Text->opacity < 0.05f || !onScreen(camera, *pad->Text).cutOff)
                << "facing " << heading << ", seen at " << pad->Text->opacity;
        }
    }
}

// Flying high over a pad, its title goes down the screen behind the instruments.
TEST_P(SpawnPoints, APadsTitleNeverLiesHalfHiddenUnderTheInstruments) {
    constexpr float instrumentsTop = 0.2f;
    tools::enterFreeFlight(driver, GetParam());
    const Camera& camera = *findMainCamera();
    int under = 0;
    for (const Ref<StartMission>& pad : manager().allMission) {
        SCOPED_TRACE(pad->object().name());
        for (const float ahead : {30.0f, 50.0f, 70.0f}) {
            driver.place(pad->object().position() + Vec3(0, 90, -ahead), 0);
            driver.run(1);
            const OnScreen seen = onScreen(camera, *pad->Text);
            if (seen.height == 0 || seen.foot > instrumentsTop) continue;
            ++under;
            EXPECT_LT(pad->Text->opacity, 0.15f) << ahead << " m ahead";
        }
    }
    EXPECT_GT(under, 0);
}

// Coming from afar to look for a mission, the player should read its title long before arriving.
TEST_P(SpawnPoints, APadsTitleLooksAsLargeFromAfarAsFromNearBy) {
    tools::enterFreeFlight(driver, GetParam());
    const Camera& camera = *findMainCamera();
    for (const Ref<StartMission>& pad : manager().allMission) {
        SCOPED_TRACE(pad->object().name());
        const Vec3 sign = pad->Text->object().position();
        // Well above the ground, so that no hill is in the way, facing the pad.
        const auto heightFrom = [&](float away) {
            driver.place(sign + Vec3(0, 30, -away), 0);
            driver.run(1.5f);
            return onScreen(camera, *pad->Text).height;
        };
        const float near = heightFrom(50);
        ASSERT_GT(near, 0.01f);
        for (const float away : {100.0f, 140.0f}) EXPECT_GT(heightFrom(away), near * 0.8f) << away;
    }
}

INSTANTIATE_TEST_SUITE_P(OfMap, SpawnPoints, testing::Values(1, 2),
                         testing::PrintToStringParamName());

}  // namespace
