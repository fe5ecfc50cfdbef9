// For a longer run, as scripts/soak makes it, MONKEY_MINUTES gives the game time for each seed and
// MONKEY_FIRST_SEED the seed to start from.
#include "driver/monkey/monkey.h"

#include <malloc.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/core/pads/start_mission.h"
#include "tests/journeys/flying_journey.h"

// The sanitizer has its own allocator, and is asked instead when it is there.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace engine;
using namespace tools;

constexpr int minutesPerRound = 2;
constexpr int seedCount = 4;

int setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

double mebibytesInUse() {
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes
                                  ? __sanitizer_get_current_allocated_bytes()
                                  : mallinfo2().uordblks;
    return static_cast<double>(bytes) / (1 << 20);
}

class MonkeyPlay : public FlyingJourney, public testing::WithParamInterface<int> {
protected:
    MonkeyPlay() : FlyingJourney({.device = {.touch = GetParam() % 2 == 1}, .seed = seed()}) {}

    static int seed() { return setting("MONKEY_FIRST_SEED", 1) + GetParam(); }

    // Models, pictures and sounds are made when first needed and then kept, which is no growth. So
    // before anything is counted, the garage is visited, each map entered and each of its missions
    // begun and abandoned.
    void visitEverything(Monkey& monkey) {
        clickWhenShown(driver, "onClickGarage");
        clickWhenShown(driver, "clickBack");
        for (const int map : {2, 1}) {
            enterFreeFlight(driver, map);
            for (const int pad : padsHere()) {
                startMission(driver, pad);
                driver.press(Button::back);
                clickWhenShown(driver, "onClick_Retry");
            }
            ASSERT_TRUE(monkey.findWayToMenu());
        }
    }

    static std::vector<int> padsHere() {
        std::vector<int> ids;
        for (const Ref<game::StartMission>& pad : manager().allMission) ids.push_back(pad->ID);
        return ids;
    }
};

TEST_P(MonkeyPlay, NeverBreaksTheGameOrGetsStuck) {
    constexpr double firstUseAllowance = 16;
    Monkey monkey(driver, seed());
    visitEverything(monkey);
    const std::size_t objects = world().objectCount();
    const double memory = mebibytesInUse();

    for (int minute = 0; minute < setting("MONKEY_MINUTES", 6); minute += minutesPerRound) {
        SCOPED_TRACE(fmt::format("seed {}, minute {}", seed(), minute));
        enterMap(driver, minute % 10 == 4 ? 2 : 1);
        monkey.play(minutesPerRound * 60);
        ASSERT_TRUE(monkey.findWayToMenu())
            << "in " << driver.scene() << ", phase " << game::Config::Step;
        ASSERT_THAT(log.take(Severity::error), testing::IsEmpty());
        ASSERT_LE(world().objectCount(), objects + 5) << "helicopters differ by a few parts";
        ASSERT_LT(mebibytesInUse(), memory + firstUseAllowance);
        log.take(Severity::info);
    }
    std::printf("memory went from %.1f to %.1f MiB\n", memory, mebibytesInUse());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::Range(0, seedCount));

}  // namespace
