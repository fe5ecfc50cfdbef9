/*
 * Starts the game: main reads the options, ends early if parse gives a status, and otherwise hands
 * them to play, which prepares the settings, the application and the content before running.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "content/catalogue.h"
#include "engine/platform/application.h"
#include "engine/platform/system.h"
#include "engine/scene/scenes.h"
#include "game/services/settings/settings_file.h"

namespace {

constexpr const char* programName = "verandel";

void play(app::Options options) {
    // Filled in first, because both readSettings and deviceFor use this folder.
    if (options.dataFolder.empty()) options.dataFolder = engine::userDataFolder(programName);
    game::settings = game::readSettings(options.settingsFile, options.dataFolder);
    engine::keepFreedMemory();
    engine::catchStopSignals();
    engine::Application application({.title = "Verandel",
                                     .icon = "img/verandel.svg",
                                     .fullscreen = options.fullscreen,
                                     .device = app::deviceFor(options)});
    // Scenes are registered under names, so this has to come before the first one is loaded by its
    // name.
    content::registerAll();
    engine::scenes().load(content::firstScene);
    application.run();
}

}  // namespace

// The try block spans the whole function, so errors from parsing, loading and running end in one
// printed line and a failing status.
int main(int count, char** arguments) try {
    app::Options options;
    app::CommandLine commandLine(programName, "Verandel, a helicopter game", options);
    if (const std::optional<int> status = commandLine.parse(count, arguments)) return *status;
    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", programName, error.what());
    return EXIT_FAILURE;
}
