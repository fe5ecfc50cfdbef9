/*
 * Runs the measurements one after another on a single driver with a window and sound, and turns
 * the outcome into the exit status. Success takes at least one figure, no missed goal and no
 * logged error.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "bench/bench.h"
#include "bench/stopwatch.h"
#include "engine/log.h"

namespace {

using namespace tools;

constexpr double longestLaunch = 500;  // ms

void measure(Report& report, const app::Options& game, int stride) {
    // The processor time that this thread used before the stopwatch starts is added to the launch
    // below.
    const double loadingLibraries = workSoFar().ownThread;
    const Stopwatch launch;
    Driver driver({.device = app::deviceFor(game),
                   .sound = engine::SoundOutput::soundCard,
                   .window = true,
                   .fullscreen = game.fullscreen});
    if (report.wants("load/menu"))
        report.add("load/menu", loadingLibraries + launch.milliseconds(), longestLaunch, "ms");

    Bench bench(driver, report, stride);
    bench.measureEvening();
    bench.measureScreens();
    for (const Tour& tour : tours()) {
        bench.measureMissions(tour);
        bench.measureRoute(tour);
        bench.measureSimulation(tour);
    }
}

}  // namespace

int main(int count, char** arguments) try {
    app::Options game;
    std::string filter;
    std::optional<std::uint64_t> stride;
    app::CommandLine commandLine("verandel-bench", "Measures Verandel's speed and memory", game);
    commandLine.add("filter", filter, "Only the measurements with this in their names");
    commandLine.add("--stride", stride, "For a quick look, draw only every Nth frame of a flight");
    if (const std::optional<int> status = commandLine.parse(count, arguments)) return *status;

    // Exists before the driver does, so that errors during the launch are captured. The driver is
    // destroyed when measure() returns, so those logged while it quits count too.
    engine::LogCapture log;
    Report report(filter);
    // A stride of 0 becomes 1, as FrameLog divides by it.
    measure(report, game, std::max(static_cast<int>(stride.value_or(1)), 1));
    return report.close() && log.take(engine::Severity::error).empty() ? EXIT_SUCCESS
                                                                       : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "verandel-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
