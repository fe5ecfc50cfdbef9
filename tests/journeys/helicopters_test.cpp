// Each of the twelve helicopters on the real map, against what the garage says of it.
#include "content/helicopters/fleet.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/world.h"
#include "game/core/state/progress.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

const Vec3 highOverTheSea{0, 300, -1000};

class Fleet : public FlyingJourney {
protected:
    struct Performance {
        float topSpeed;
        // Early speed divided by measured top speed: 20 early against a top speed of 40 gives 0.5.
        float getaway;  // the share of its top speed that it has after half a second
        float turn;     // degrees in a second
    };

    void fly(int number) {
        ownHelicopter(number);
        enterFreeFlight(driver);
    }

    // Releases what an earlier trial still held and lets the helicopter settle for 0.6 s, so that
    // trials start alike. The axis is still held on return, which lets the caller simply run on
    // and measure.
    void holdFromHover(Axis axis, double seconds) {
        driver.releaseAxes();
        driver.place(highOverTheSea, 0);
        driver.run(0.6);
        driver.holdAxis(axis, 1);
        driver.run(seconds);
    }

    // The forward run lasts 0.5 s for the early speed, 5 s more to reach the top, then 4 s over
    // which the distance is averaged: 160 m makes 40. The second hover drops the forward stick, so
    // the turn is measured by itself. Its first 2 s are left out, and the change of heading in the
    // next 2 s is halved.
    Performance measure() {
        holdFromHover(Axis::vertical, 0.5);
        const float early = helicopter().SpeedForward;
        driver.run(5);
        const Vec3 from = position();
        driver.run(4);
        const float topSpeed = distance(from, position()) / 4;

        holdFromHover(Axis::horizontal, 2);
        const float heading = helicopter().object().heading();
        driver.run(2);
        return {topSpeed, early / topSpeed,
                angleDifference(heading, helicopter().object().heading()) / 2};
    }
};

class EachHelicopter : public Fleet, public testing::WithParamInterface<int> {
protected:
    // Runs before each test body, so every case starts in free flight with the helicopter whose
    // number is the parameter.
    EachHelicopter() { fly(GetParam()); }

    // The tail rotor or pusher propeller: its blades and their blur.
    struct TailRotor {
        Ref<Object> blades, blur;
        bool isBlurred() const { return blur->isActive() && !blades->isActive(); }
    };
    static TailRotor tailRotor() {
        const Ref<Object> spindle = helicopter().object().findChild("Model/TailRotor/Spindle");
        return {spindle->findChild("Blades"), spindle->findChild("Blur")};
    }
    // Whether a crash has thrown off a copy of those blades that can be seen.
    static bool isThrownOff(const Object& blades) {
        // The name alone would not tell whose blades the clone copies, so it must also be active
        // and draw the very mesh of the blades passed in.
        return std::ranges::any_of(world().findAll<MeshView>(), [&](const Ref<MeshView>& view) {
            return view->object().name() == "Blades(Clone)" && view->object().isActiveInScene() &&
                   view->model().surfaces.front().mesh ==
                       blades.get<MeshView>()->model().surfaces.front().mesh;
        });
    }

    // Projects every vertex of the body's own mesh into the viewport and bounds the results. The
    // height must lie between 0.2 and 0.72 and span more than 0.2: a body from 0.25 to 0.5 passes,
    // one from 0.25 to 0.4 is too small.
    static void expectWellFramed() {
        constexpr float topOfInstruments = 0.2f, horizon = 0.72f;
        const Object& model = *helicopter().object().findChild("Model");
        Bounds seen;
        for (const Surface& surface : model.get<MeshView>()->model().surfaces) {
            for (const Vertex& vertex : surface.mesh->vertices) {
                seen.include(findMainCamera()->toViewport(model.pose().toWorld(vertex.position)));
            }
        }
        EXPECT_GT(seen.low.y, topOfInstruments);
        EXPECT_LT(seen.high.y, horizon);
        EXPECT_GT(seen.size().y, 0.2f);
    }
};

TEST_P(EachHelicopter, StandsTakesOffCrashesAndLandsOnAPad) {
    const Vec3 start = position();
    driver.run(6);
    EXPECT_THAT(position(), isNear(start, 0.1f));
    EXPECT_GT(helicopter().object().up().y, 0.999f);
    expectWellFramed();

    const TailRotor tail = tailRotor();
    // The spindle and its two children are looked up on every model, but blades without a mesh
    // count as no tail rotor, and the tail checks are then skipped.
    const bool hasTail = tail.blades->get<MeshView>() != nullptr;
    EXPECT_FALSE(hasTail && tail.isBlurred());
    driver.holdAxis(Axis::vertical2, 1);
    driver.run(4);
    EXPECT_GT(position().y, start.y + 15);
    EXPECT_TRUE(!hasTail || tail.isBlurred());

    // Goes back to the ground position first, so that the crash and the retry do not depend on
    // where the climb ended.
    driver.place(start, 0);
    crash();
    EXPECT_TRUE(findObject("CrashFire(Clone)"));
    EXPECT_FALSE(helicopter().PropSlow->isActive()) << "the blades fly off";
    driver.run(0.1);
    if (hasTail) {
        EXPECT_TRUE(isThrownOff(*tail.blades));
        EXPECT_FALSE(tail.blades->isActive() || tail.blur->isActive()) << "left on the wreck";
    }
    // The retry has to undo the crash: the rotor is back and the fire is gone.
    clickWhenShown(driver, "onClickLostEndRetry");
    driver.run(1);
    EXPECT_TRUE(helicopter().PropSlow->isActive());
    EXPECT_FALSE(findObject("CrashFire(Clone)"));

    landOnPad(driver, 4);
    driver.run(1.5);
    EXPECT_TRUE(helicopter().IsOnGround && !helicopter().IsCrashing);
    EXPECT_GT(helicopter().object().up().y, 0.99f);
}

// The range leaves out its end, hence the added one.
INSTANTIATE_TEST_SUITE_P(All, EachHelicopter, testing::Range(1, helicopterCount + 1));

// All flights are measured before any is compared, because each helicopter is held against every
// other.
TEST_F(Fleet, ALongerBarIsABetterFlight) {
    std::vector<std::pair<CarDescription, Performance>> trials;
    for (int number = 1; number <= helicopterCount; ++number) {
        fly(number);
        trials.emplace_back(content::helicopterType(number).description(), measure());
    }
    for (const auto& [bars, flight] : trials) {
        for (const auto& [otherBars, other] : trials) {
            SCOPED_TRACE(bars.ID + " against " + otherBars.ID);
            // Reads as "if the bar is longer, the flight must be strictly better". Bars of 60 and
            // 50 demand a higher top speed of the first; equal bars demand nothing, which also
            // lets a helicopter pass against itself.
            EXPECT_TRUE(bars.Speed100 <= otherBars.Speed100 || flight.topSpeed > other.topSpeed);
            EXPECT_TRUE(bars.Acc100 <= otherBars.Acc100 || flight.getaway > other.getaway);
            EXPECT_TRUE(bars.Hand100 <= otherBars.Hand100 || flight.turn > other.turn);
        }
    }
}

}  // namespace
