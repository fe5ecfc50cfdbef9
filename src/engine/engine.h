// The engine as a whole: it owns every service and runs them in the order of a frame. It has no
// loop of its own; the application, the driver or a test calls runFrame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"

namespace engine {

struct EngineOptions {
    // Wins over any seeding by the game.
    std::optional<std::uint64_t> seed;

    // Background loads take no frames, so that runs repeat exactly.
    bool waitForLoads = false;

    DeviceDefinition device;
    SoundOutput sound = SoundOutput::none;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    void runFrame(double realSeconds);

    // Renders the frame that was run last, if the graphics have a window. The rules never notice.
    void draw();

    // The application goes to the background, or comes back. Frames may still be run meanwhile.
    void setPaused(bool paused);

    // Pauses, tells the components, and stores the preferences. No frame should follow.
    void quit();

private:
    struct Services;

    std::unique_ptr<Services> services_;
    bool paused_ = false;
};

}  // namespace engine
