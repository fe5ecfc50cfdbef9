#include "engine/scene/object.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/services/device/jar_loader.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

struct StandInRuntime : AndroidRuntime {
    bool attachCurrentThread() override { return true; }
    Activity currentActivity() override { return {this}; }
    HelperClass openClass(const std::string&) override {
        return [this](const std::string&, const HelperArguments& arguments) {
            lastArguments = arguments;
            const bool ours = arguments.back() == HelperValue("com.tovelle.");
            return HelperValue(ours ? "com.tovelle.Boats, com.tovelle.Cars," : "");
        };
    }

    HelperArguments lastArguments;
};

class DeviceBridge : public EngineTest {
protected:
    Analytics& analytics = createObject("Analytics").add<Analytics>();
};

TEST_F(DeviceBridge, GivesFallbacksOnADesktopAndTriesOnlyOnce) {
    EXPECT_EQ(JarLoader::GetPackageList("com."), "");
    JarLoader::runtime = std::make_shared<StandInRuntime>();
    EXPECT_EQ(JarLoader::GetSelfPackageName(), "Unknown");
    EXPECT_EQ(JarLoader::GetMillisecondsSinceBoot(), -1);
    EXPECT_EQ(analytics.MobileTracker.waitingHits().back().at("description"),
              "Java milliseconds since boot failure!");
}

TEST_F(DeviceBridge, TellsTheHouseAdvertsWhichGamesAreInstalled) {
    JarLoader::runtime = std::make_shared<StandInRuntime>();
    const XPZ_Manager& manager = createObject("XPZController").add<XPZ_Manager>();
    runFrames(1);
    EXPECT_THAT(manager.installedApps, ElementsAre("com.tovelle.boats", "com.tovelle.cars"));
    EXPECT_TRUE(manager.IsPackageInstalled("com.tovelle.CarsFree"));
    EXPECT_EQ(analytics.XPZMobileTracker.waitingHits().front().at("action"), "2");
}

TEST_F(DeviceBridge, KeepsAVibrationWithinTheMotorsRange) {
    const auto runtime = std::make_shared<StandInRuntime>();
    JarLoader::runtime = runtime;
    for (const auto& [strength, amplitude] : {std::pair{0.0f, 1}, {0.5f, 128}, {2.0f, 255}}) {
        JarLoader::DoVibration(100.9f, strength);
        const HelperArguments expected{runtime->currentActivity(), std::int64_t{100}, amplitude};
        EXPECT_EQ(runtime->lastArguments, expected);
    }
}

}  // namespace
