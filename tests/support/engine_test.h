// The fixture for tests on a running engine with an empty scene. Any logged error fails the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "tests/support/near.h"

class EngineTest : public testing::Test {
protected:
    static constexpr int framesPerSecond = 60;

    explicit EngineTest(const engine::DeviceDefinition& device = {})
        : app({.seed = 1, .waitForLoads = true, .device = device}) {}

    ~EngineTest() override { EXPECT_THAT(log.take(engine::Severity::error), testing::IsEmpty()); }

    void runFrames(int count) {
        while (count-- > 0) app.runFrame(1.0 / framesPerSecond);
    }

    void run(float seconds) { runFrames(engine::roundToInt(seconds * framesPerSecond)); }

    // Frames of exactly one physics step each.
    void runSteps(int count) {
        while (count-- > 0) app.runFrame(0.02);
    }

    engine::LogCapture log;
    engine::Engine app;
};
