/*
 * Serves a session over pipes: each line of standard input goes to tools::answer with one Driver
 * that lives for the whole session, and the reply is flushed at once. The command line is parsed
 * first into the game's options and the driver's, which are merged before the launch.
 */
#include <ctime>
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/platform/system.h"

namespace {

constexpr const char* programName = "verandel-drive";

void serve(tools::DriverOptions options) {
    engine::catchStopSignals();
    tools::Driver driver(std::move(options));
    // Both checks come before the read, so a command that quits the game ends the loop without
    // waiting for another line.
    for (std::string line;
         !driver.hasQuit() && !engine::wasAskedToStop() && std::getline(std::cin, line);) {
        std::cout << tools::answer(driver, line) << std::endl;
    }
}

}  // namespace

int main(int count, char** arguments) try {
    app::Options game;
    // Without --seed the game's own seeding stands, where DriverOptions alone would give seed 1.
    tools::DriverOptions options{.seed = std::nullopt,
                                 .utcSeconds = static_cast<double>(std::time(nullptr))};
    app::CommandLine commandLine(programName, "Plays Verandel by commands on standard input", game);
    commandLine.add("--seed", options.seed, "Seed of every random draw");
    commandLine.add("--window", options.window,
                    "Show every frame in a window, as fast as possible");
    if (const std::optional<int> status = commandLine.parse(count, arguments)) return *status;

    options.device = app::deviceFor(game);
    options.settingsFile = game.settingsFile;
    options.fullscreen = game.fullscreen;
    serve(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << programName << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}
