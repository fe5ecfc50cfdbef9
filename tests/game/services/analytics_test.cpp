#include "game/services/analytics/analytics.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace {

using namespace game;

// The rules' generator is seeded from the local clocks, and the device's id is made of the
// universal time and the generator's first draw.
TEST(Analytics, SeedsTheRulesFromTheLocalTime) {
    constexpr double utc = 1'800'000'000.5;
    constexpr std::int64_t ticksBefore1970 = 621'355'968'000'000'000;
    std::set<std::string> ids;
    for (const double offset : {0.0, 7200.0, -3600.0}) {
        engine::Engine app({.waitForLoads = true});
        engine::device().setUtcSeconds(utc);
        engine::device().setUtcOffsetSeconds(offset);
        const Analytics& analytics = engine::createObject("Analytics").add<Analytics>();

        const auto ticks = ticksBefore1970 + static_cast<std::int64_t>((utc + offset) * 1e7);
        engine::Random expected(static_cast<std::uint32_t>(ticks));
        EXPECT_EQ(analytics.clientID,
                  "1800000000" + std::to_string(expected.between(INT32_MIN, INT32_MAX)))
            << offset;
        ids.insert(analytics.clientID);
    }
    EXPECT_EQ(ids.size(), 3);
}

}  // namespace
