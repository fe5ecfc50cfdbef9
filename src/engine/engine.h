// The engine as a whole: it owns every service and runs them in the order of a frame. It has no
// loop of its own; the application, the driver or a test calls runFrame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

struct EngineOptions {
    // Wins over any seeding by the game.
    std::optional<std::uint64_t> seed;

    // Background loads take no frames, so that runs repeat exactly.
    bool waitForLoads = false;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    void runFrame(double realSeconds);

private:
    struct Services;

    std::unique_ptr<Services> services_;
};

}  // namespace engine
