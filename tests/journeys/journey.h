// The fixture for tests that play the whole game, from a first launch on an empty data folder. Any
// logged error fails the test.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/log.h"
#include "tests/support/near.h"

class Journey : public testing::Test {
protected:
    // A fixture for another device passes its own: Journey({.device = {.touch = true}}).
    explicit Journey(tools::DriverOptions options = {}) : driver(std::move(options)) {}

    ~Journey() override {
        driver.quit();
        EXPECT_THAT(log.take(engine::Severity::error), testing::IsEmpty());
    }

    engine::LogCapture log;
    tools::Driver driver;
};
