// Each mission as the test pilot flies it. Runs repeat exactly, so a rehearsal tells how long the
// flight will be, and the key moment is given as a share of that.
#include <map>

#include <fmt/core.h>

#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "driver/tours.h"
#include "gallery/album.h"

namespace tools {
namespace {

constexpr int framesBetweenChecks = 3 * Driver::framesPerSecond;

// By mission; the others show their middle.
const std::map<int, float> keyMoments = {{1, 0.7f}, {16, 0.4f}};

float keyMomentOf(int mission) {
    return keyMoments.contains(mission) ? keyMoments.at(mission) : 0.5f;
}

void begin(Driver& driver, const Tour& tour, int mission) {
    enterFreeFlight(driver, tour.map().number);
    startMission(driver, mission);
    driver.run(2);
}

// Gives the number of frames that it took.
int fly(Driver& driver, const std::function<void(int frame)>& onlooker) {
    int frames = 0;
    driver.afterFrame = [&] { onlooker(++frames); };
    flyMission(driver);
    driver.afterFrame = nullptr;
    if (game::Config::Step != game::Config::stepWinMission)
        throw DriverError("the pilot did not win");
    return frames;
}

void addMission(Album& album, const Tour& tour, int mission) {
    const std::string stem = fmt::format("missions/{:02}", mission);
    const std::string opening = stem + "_a_opening", action = stem + "_b_action",
                      ending = stem + "_c_ending";
    int keyFrame = 0;
    album.visit({action}, [&](Driver& driver) {
        begin(driver, tour, mission);
        keyFrame =
            engine::roundToInt(static_cast<float>(fly(driver, [](int) {})) * keyMomentOf(mission));
    });
    album.visit({opening, action, ending}, [&](Driver& driver) {
        begin(driver, tour, mission);
        album.take(driver, opening);
        fly(driver, [&](int frame) {
            if (frame == keyFrame) album.take(driver, action);
            if (frame % framesBetweenChecks == 0)
                album.check(driver,
                            fmt::format("{} at {} s", stem, frame / Driver::framesPerSecond));
        });
        driver.run(3);
        album.take(driver, ending);
    });
}

}  // namespace

void addMissions(Album& album) {
    for (const Tour& tour : tours())
        for (const int mission : tour.missions()) addMission(album, tour, mission);
}

}  // namespace tools
