#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "engine/log.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "tests/support/near.h"

namespace {

using namespace engine;
using namespace tools;

// Where every body is after each step.
using Trace = std::vector<std::vector<Pose>>;

struct Tracer : Component {
    explicit Tracer(Trace& trace) : trace(trace) {}

    void onStep() override {
        std::vector<Pose>& poses = trace.emplace_back();
        for (const Ref<Body>& body : world().findAll<Body>())
            poses.push_back(body->object().pose());
    }

    Trace& trace;
};

struct Run {
    int mission;
    bool drawn = false;
    bool nudged = false;
};

Trace traceOf(Run run) {
    constexpr int stretches = 40;
    const LogCapture quiet;
    Trace trace;
    Driver driver({.device = {.screenWidth = 800, .screenHeight = 480}, .seed = 7});
    enterFreeFlight(driver);
    startMission(driver, run.mission);
    createObject("Tracer").add<Tracer>(trace);
    flyMission(driver, {.mostSeconds = 12});
    for (int stretch = 0; stretch < stretches; ++stretch) {
        driver.holdAxis(Axis::horizontal, run.nudged && stretch == 3 ? 0.6f : 0.5f);
        driver.holdAxis(Axis::vertical2, 0.4f);
        driver.run(0.2);
        if (run.drawn) driver.shoot();
    }
    return trace;
}

// Among traffic with the bucket, and in gusts with lightning; with the rocket pod's beam, and with
// the magnet's shadow, which are worked out only for a picture.
TEST(TwoRuns, WithTheSameSeedAndInputAgreeAtEveryStepDrawnOrNot) {
    for (const int mission : {5, 16, 6, 9}) {
        const Trace first = traceOf({mission});
        ASSERT_GT(first.size(), 900u);
        EXPECT_TRUE(traceOf({.mission = mission, .drawn = true}) == first) << "mission " << mission;
        EXPECT_FALSE(traceOf({.mission = mission, .nudged = true}) == first)
            << "mission " << mission;
    }
}

}  // namespace
