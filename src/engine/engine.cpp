#include "engine/engine.h"

#include "engine/process_wide.h"
#include "engine/render/graphics.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : chance(options.seed), scenes(options.waitForLoads) {}

    Clock clock;
    Chance chance;
    Resources resources;
    Scenes scenes;
    Graphics graphics;
    World world;
};

Engine::Engine(const EngineOptions& options) : services_(std::make_unique<Services>(options)) {}

// Components use every service in their last callbacks, and process-wide state may hold their
// assets.
Engine::~Engine() {
    world().clear();
    resetProcessWideState();
}

void Engine::runFrame(double realSeconds) {
    gameClock().beginFrame(realSeconds);
    debugDrawing().clear();
    scenes().switchIfDue();
    world().runFirstFrames();
    while (gameClock().takeStep()) world().runStep([] {});
    world().runFrame();
    world().destroyDoomed();
}

}  // namespace engine
