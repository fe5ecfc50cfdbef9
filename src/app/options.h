// What the player may choose when starting the game.
#pragma once

#include <string>

namespace engine {
struct DeviceDefinition;
}

namespace app {

struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool touch = false;
    std::string language;      // empty for the system's
    std::string dataFolder;    // empty for the program's own choice
    std::string settingsFile;  // empty for the data folder's
};

engine::DeviceDefinition deviceFor(const Options& options);

}  // namespace app
