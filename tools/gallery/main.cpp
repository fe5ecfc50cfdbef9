/*
 * Reads the options, fills one album with landmarks, screens and missions in turn, and makes the
 * outcome the exit status.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/log.h"
#include "gallery/album.h"

int main(int count, char** arguments) try {
    app::Options game;
    std::string filter, folder = "build/gallery";
    app::CommandLine commandLine("verandel-gallery", "Takes pictures of Verandel", game);
    commandLine.add("filter", filter, "Only the pictures with this in their names");
    commandLine.add("--out", folder, "The folder for the pictures (default " + folder + ")");
    if (const std::optional<int> status = commandLine.parse(count, arguments)) return *status;

    engine::LogCapture log;
    tools::Album album(folder, filter, {.device = app::deviceFor(game)});
    addLandmarks(album);
    addScreens(album);
    addMissions(album);
    // An error in the log fails the run even if the album is good. close stands first, so the
    // totals are printed whatever the log holds.
    return album.close() && log.take(engine::Severity::error).empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "verandel-gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
