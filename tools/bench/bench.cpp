#include "bench/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/frame_log.h"
#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "driver/screens.h"

namespace tools {
namespace {

constexpr double mostUnevenness = 1.4;  // the 99th percentile over the median
constexpr double longestFrame = 50;
constexpr double longestLoad = 2000;
constexpr double longestSimulatedSecond = 5;
constexpr double mostMemory = 280;

// Those whose frames cost the most: fire and smoke, rain over the city, the spotlight.
constexpr int heaviestMissions[] = {10, 16, 18};

void flyRoute(Driver& driver, const Tour& tour) {
    constexpr float speed = 36;
    Pilot(driver, 300).fly([&](Pilot& pilot) {
        for (const engine::Vec3 point : tour.route) pilot.flyThrough(point, speed);
    });
    if (!game::isPlaying()) {
        const engine::Vec3 wreck = driver.find("Player");
        throw DriverError(
            fmt::format("the route ended in a crash at {:.0f}, {:.0f}", wreck.x, wreck.z));
    }
}

void addLongest(Report& report, std::string_view name, const FrameLog& frames) {
    report.add(fmt::format("{} ({:.0f} ms of work)", name, frames.mostOwnWork()),
               frames.percentile(1), longestFrame, "ms");
}

void startRoute(Driver& driver, const Tour& tour) {
    driver.place(tour.route[0], engine::headingOf(tour.route[1] - tour.route[0]));
    driver.run(0.5);
}

void leaveByPause(Driver& driver, std::string_view handler) {
    driver.press(engine::Button::back);
    clickWhenShown(driver, handler);
    driver.run(0.2);
}

// The route and the opening of every mission, drawn twice a second.
void seeEverything(Driver& driver, const Tour& tour) {
    const FrameLog glimpses(driver, Driver::framesPerSecond / 2);
    startRoute(driver, tour);
    flyRoute(driver, tour);
    for (const int mission : tour.missions()) {
        startMission(driver, mission);
        driver.run(2);
        leaveByPause(driver, "onClick_Retry");
    }
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

// It comes first and never restarts the game, since a restart within the process leaves memory
// behind in the graphics driver.
void Bench::measureEvening() {
    if (!report_.wants("load/maps") && !report_.wants("memory")) return;
    for (const Tour& tour : tours()) {
        measureLoading(tour);
        driver_.run(2);
        if (!game::isInFreeFlight()) leaveByPause(driver_, "onClick_Retry");
        seeEverything(driver_, tour);
        leaveByPause(driver_, "onClick_Home");
    }
    report_.add("memory at its peak", peakMebibytes(), mostMemory, "MiB");
}

// From the click on its card until the flight's first frame is shown, with no wait before Go.
void Bench::measureLoading(const Tour& tour) {
    clickWhenShown(driver_, "openChoose");
    const Stopwatch loading;
    clickWhenShown(driver_, fmt::format("clickMap{}", tour.map().number));
    clickWhenShown(driver_, "onClickPlay");
    if (!driver_.runUntil([&] { return driver_.scene() != "Menu"; }, 10))
        throw DriverError("the map did not load");
    report_.add(fmt::format("load/maps/{}", tour.name), loading.milliseconds(), longestLoad, "ms");
}

void Bench::measureRoute(const Tour& tour) {
    for (const Quality& quality : qualities) {
        const std::string name = fmt::format("frames/{}/{}", tour.name, quality.name);
        if (!report_.wants(name)) continue;
        enter(tour);
        quality.apply();
        startRoute(driver_, tour);
        measureFrames(name, quality, [&] { flyRoute(driver_, tour); });
    }
}

void Bench::measureMissions(const Tour& tour) {
    for (const int mission : tour.missions()) {
        if (const std::string name = fmt::format("stall/mission{:02}", mission);
            report_.wants(name)) {
            enter(tour);
            measureStart(name, tour, mission);
        }
        if (!std::ranges::count(heaviestMissions, mission)) continue;
        for (const Quality& quality : qualities) {
            const std::string name = fmt::format("frames/mission{:02}/{}", mission, quality.name);
            if (!report_.wants(name)) continue;
            enter(tour);
            quality.apply();
            startMission(driver_, mission);
            driver_.run(0.5);
            measureFrames(name, quality, [&] { flyMission(driver_, {.mostSeconds = 30}); });
        }
    }
}

void Bench::measureSimulation(const Tour& tour) {
    if (const std::string name = fmt::format("simulation/{}", tour.name); report_.wants(name)) {
        enter(tour);
        startRoute(driver_, tour);
        measureUndrawn(name, [&] { flyRoute(driver_, tour); });
    }
    for (const int mission : tour.missions()) {
        const std::string name = fmt::format("simulation/mission{:02}", mission);
        if (!report_.wants(name)) continue;
        enter(tour);
        driver_.showsFrames = false;
        startMission(driver_, mission);
        measureUndrawn(name, [&] { flyMission(driver_); });
    }
}

void Bench::measureScreens() {
    for (const ScreenRoute& screen : screenRoutes()) {
        const std::string name = fmt::format("stall/{}", screen.name);
        if (screen.loadsScene || !report_.wants(name)) continue;
        driver_.restart();
        screen.approach(driver_);
        driver_.run(0.2);
        const FrameLog frames(driver_);
        screen.open(driver_);
        driver_.run(0.5);
        addLongest(report_, name, frames);
    }
}

// A new player each time, so that no measurement depends on those before it: the progress that
// they stored changed the flights of later missions.
void Bench::enter(const Tour& tour) {
    driver_.restartAsNewPlayer();
    driver_.run(0.2);
    driver_.showsFrames = false;
    enterFreeFlight(driver_, tour.map().number);
    driver_.showsFrames = true;
    driver_.runFrames(2);
}

// The landing, the briefing and the mission's first second. The player would have flown there, so
// the jump to the pad does not count.
void Bench::measureStart(const std::string& name, const Tour& tour, int mission) {
    driver_.place(tour.map().padOf(mission).above(10), 0);
    driver_.run(0.2);
    const FrameLog frames(driver_);
    startMission(driver_, mission);
    driver_.run(1);
    addLongest(report_, name, frames);
}

void Bench::measureFrames(const std::string& name, const Quality& quality,
                          const std::function<void()>& fly) {
    const FrameLog frames(driver_, stride_);
    fly();
    const double median = frames.percentile(0.5);
    report_.add(name + " median", median, quality.medianMilliseconds, "ms");
    report_.add(fmt::format("    99th percentile of {:.1f} ms", frames.percentile(0.99)),
                frames.percentile(0.99) / median, mostUnevenness, "times");
    report_.note(fmt::format(
        "    processor time of a frame: {:.2f} ms on the game's thread, {:.1f} ms on the others",
        frames.meanWork().ownThread, frames.meanWork().otherThreads));
    report_.add("    most triangles", frames.mostDrawn().triangles, quality.mostTriangles, "");
    report_.add("    most draw calls", frames.mostDrawn().drawCalls, quality.mostDrawCalls, "");
}

// In processor time, and without the test pilot's own thinking, which is done between the frames.
void Bench::measureUndrawn(const std::string& name, const std::function<void()>& fly) {
    double seconds = 0, work = 0;
    Stopwatch frame;
    driver_.showsFrames = false;
    driver_.beforeFrame = [&] { frame = {}; };
    driver_.afterFrame = [&] {
        work += frame.work().ownThread;
        seconds += 1.0 / Driver::framesPerSecond;
    };
    fly();
    report_.add(name + ", a second", work / seconds, longestSimulatedSecond, "ms");
    driver_.beforeFrame = driver_.afterFrame = nullptr;
    driver_.showsFrames = true;
}

}  // namespace tools
