/*
 * Checks what JarLoader asks of an Android runtime and what XPZ_Manager makes of the answers. The
 * runtime is a static of JarLoader, so a test sets it before the first call or before the
 * manager's first frame. Results are read from the manager, from the hits waiting in the analytics
 * trackers and from the arguments that the runtime recorded.
 */
#include <algorithm>
#include <map>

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
        // Answers by the last argument alone: a known package prefix gets its list, anything else
        // an empty string. The arguments must not be empty, and the runtime must outlive the
        // returned function because it captures this.
        return [this](const std::string&, const HelperArguments& arguments) {
            lastArguments = arguments;
            const auto* prefix = std::get_if<std::string>(&arguments.back());
            return HelperValue(prefix && packages.contains(*prefix) ? packages.at(*prefix) : "");
        };
    }

    HelperArguments lastArguments;
    std::map<std::string, std::string> packages{
        {"com.tovelle.", "com.tovelle.Boats, com.tovelle.Cars,"}};
};

class DeviceBridge : public EngineTest {
protected:
    Analytics& analytics = createObject("Analytics").add<Analytics>();
};

// The first call finds no runtime and the failure is remembered, so the one set afterwards goes
// unused and the later calls still give their fallbacks.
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
    // The answer is split at its commas, trimmed and put in lower case, and the comma at its end
    // adds no empty name.
    EXPECT_THAT(manager.installedApps, ElementsAre("com.tovelle.boats", "com.tovelle.cars"));
    // Matches the installed com.tovelle.cars despite the capital and the added Free.
    EXPECT_TRUE(manager.IsPackageInstalled("com.tovelle.CarsFree"));
    EXPECT_EQ(analytics.XPZMobileTracker.waitingHits().front().at("action"), "2");
}

TEST_F(DeviceBridge, LeavesOutAShortAnswerOfTheFirstHouseButCountsIt) {
    constexpr const char* nothingAnswered = "Filtered package list was empty!";
    constexpr const char* nothingNamed = "No other installed packages found matching filter!";
    struct Case {
        std::string tovelle, yarrowby;
        std::vector<std::string> installed;
        std::string note;
    };
    // The answer "b," is too short to name a game, so it never reaches installedApps. Two commas
    // do count as an answer, but one without names, which is why the last case expects the other
    // note.
    const Case cases[] = {
        {"b,", "com.yarrowbygames.Sky,", {"com.yarrowbygames.sky"}, ""},
        {"b,", "", {}, nothingAnswered},
        {"", ",,", {}, nothingNamed},
    };
    const auto runtime = std::make_shared<StandInRuntime>();
    JarLoader::runtime = runtime;
    for (const Case& each : cases) {
        runtime->packages = {{"com.tovelle.", each.tovelle}, {"com.yarrowbygames.", each.yarrowby}};
        XPZ_Manager& manager = createObject("XPZController").add<XPZ_Manager>();
        manager.advancedLogging = true;
        runFrames(1);
        SCOPED_TRACE(each.tovelle + each.yarrowby);
        EXPECT_EQ(manager.installedApps, each.installed);
        const std::vector<std::string> lines = log.take(engine::Severity::info);
        for (const std::string note : {nothingAnswered, nothingNamed}) {
            EXPECT_EQ(std::ranges::count(lines, note), note == each.note ? 1 : 0) << note;
        }
        // The frame lets the old manager go before the next case creates its own.
        manager.object().destroy();
        runFrames(1);
    }
    const auto& reports = analytics.XPZMobileTracker.waitingHits();
    ASSERT_EQ(reports.size(), 2) << "once for each house, and only in the first run";
    // This 1 is the short "b," of the first case: left out of the list, yet counted.
    EXPECT_EQ(reports[0].at("action"), "1");
    EXPECT_EQ(reports[1].at("action"), "1");
}

TEST_F(DeviceBridge, KeepsAVibrationWithinTheMotorsRange) {
    const auto runtime = std::make_shared<StandInRuntime>();
    JarLoader::runtime = runtime;
    for (const auto& [strength, amplitude] : {std::pair{0.0f, 1}, {0.5f, 128}, {2.0f, 255}}) {
        JarLoader::DoVibration(100.9f, strength);
        // The duration loses its fraction, 100.9 becoming 100, and the strength is held between 1
        // and 255. Comparing the arguments also compares their types, so the duration must be a
        // 64-bit integer and the amplitude an int.
        const HelperArguments expected{runtime->currentActivity(), std::int64_t{100}, amplitude};
        EXPECT_EQ(runtime->lastArguments, expected);
    }
}

}  // namespace
