#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/process_wide.h"
#include "engine/render/graphics.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "engine/ui/picture.h"

namespace engine {

struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : device(options.device),
          preferences(options.device.dataFolder),
          input(options.device.touch),
          audio(options.sound),
          chance(options.seed),
          scenes(options.waitForLoads) {}

    Device device;
    Preferences preferences;
    Input input;
    Audio audio;
    Clock clock;
    Chance chance;
    Resources resources;
    Scenes scenes;
    Graphics graphics;
    Physics physics;
    Interface interface;
    World world;
};

// A scene that is prepared behind a loading screen makes large meshes and pictures meanwhile, and
// its first frame builds again the programs that it needs.
Engine::Engine(const EngineOptions& options) : services_(std::make_unique<Services>(options)) {
    scenes().beforePreparing = [] { graphics().dropIdlePrograms(); };
}

// Components use every service in their last callbacks, and process-wide state may hold their
// assets.
Engine::~Engine() {
    world().clear();
    resetProcessWideState();
}

void Engine::runFrame(double realSeconds) {
    gameClock().beginFrame(realSeconds);
    input().beginFrame(gameClock().realFrameTime());
    debugDrawing().clear();
    scenes().switchIfDue([] {
        Picture::dropLargeTextures();
        graphics().dropCopies();
        graphics().beginScene();
    });
    world().runFirstFrames();
    userInterface().handlePointer();
    while (gameClock().takeStep()) world().runStep([] { physics().step(stepTime); });
    world().runFrame();
    userInterface().runDrawingPass();
    world().destroyDoomed();
    audio().endFrame(gameClock().realFrameTime());
    preferences().endFrame();
}

void Engine::draw() {
    if (!graphics().hasWindow()) return;
    world().runBeforeDrawing();
    graphics().render(userInterface().overlay());
}

void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio().setInBackground(paused);
    world().announcePause(paused);
    if (!paused) return;
    input().releaseAll();
    preferences().writeNow();
}

void Engine::quit() {
    setPaused(true);
    world().announceQuit();
    // What the components store as they are destroyed is kept too.
    world().clear();
    preferences().writeNow();
}

}  // namespace engine
