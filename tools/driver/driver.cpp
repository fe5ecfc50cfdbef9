/*
 * Runs the whole game inside this process, in frames of a fixed length that pass only when a
 * caller asks for them. Input is handed to the engine first and takes effect in the frames run
 * afterwards, all of which go through runFrame(). Quitting only sets a flag and tells the engine;
 * the engine object stays until launch() replaces it. The window, the clock and the data folder
 * belong to the driver and so outlast a restart.
 */
#include "driver/driver.h"

#include <utility>

#include "content/catalogue.h"
#include "driver/player.h"
#include "engine/platform/system.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "game/services/settings/settings_file.h"
#include "game/world/quality/manage_quality.h"

namespace tools {

using namespace engine;

namespace {

constexpr double frameSeconds = 1.0 / Driver::framesPerSecond;

// Rounds to the nearest frame, so less than half a frame's time runs none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Driver::framesPerSecond));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), utcSeconds_(options_.utcSeconds) {
    keepFreedMemory();
    // Without a folder from the caller, the driver makes its own. restartAsNewPlayer() works only
    // in that case.
    if (options_.device.dataFolder.empty()) {
        temporaryFolder_ = std::make_unique<TemporaryFolder>();
        options_.device.dataFolder = temporaryFolder_->path();
    }
    // Links are recorded instead of opened. The function holds a pointer to this driver, which
    // must therefore stay where it is.
    options_.device.linkOpener = [this](const std::string& link) { openedLinks_.push_back(link); };
    if (options_.window) openWindow();
    launch();
}

Driver::~Driver() {
    quit();
}

void Driver::launch() {
    // Destroys the engine of an earlier launch, if there is one, before building the new one.
    engine_.emplace(EngineOptions{.seed = options_.seed,
                                  .waitForLoads = true,
                                  .device = options_.device,
                                  .sound = options_.sound});
    hasQuit_ = false;
    game::settings = game::readSettings(options_.settingsFile, options_.device.dataFolder);
    // The driver's own clock is used, not the starting time from the options, so time goes on
    // across restarts.
    device().setUtcSeconds(utcSeconds_);
    if (window_) graphics().showOn(window_.get());
    content::registerAll();
    scenes().load(content::firstScene);
    runFrame();
}

Engine& Driver::engine() {
    if (hasQuit_) throw DriverError("the game has quit");
    return *engine_;
}

// The clock moves before the engine's frame, so the game sees the new time in it. Quitting is
// handled last, which lets afterFrame run even for the frame in which the game asks to quit.
void Driver::runFrame() {
    if (beforeFrame) beforeFrame();
    skipWallClock(frameSeconds);
    engine().runFrame(frameSeconds);
    if (options_.window && showsFrames) {
        engine().draw();
        graphics().present();
        window_->discardEvents();
    }
    if (afterFrame) afterFrame();
    if (device().quitRequested() || wasAskedToStop()) quit();
}

void Driver::runFrames(int count) {
    while (count-- > 0 && !hasQuit_) runFrame();
}

void Driver::run(double seconds) {
    runFrames(framesIn(seconds));
}

// The condition is tested before the first frame and again after each one, so a limit of 0 still
// tests it once.
bool Driver::runUntil(const std::function<bool()>& condition, double mostSeconds) {
    for (int framesLeft = framesIn(mostSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || hasQuit_) return false;
        runFrame();
    }
    return true;
}

void Driver::skipWallClock(double seconds) {
    device().setUtcSeconds(utcSeconds_ += seconds);
}

void Driver::holdAxis(Axis axis, float value) {
    input().holdAxis(axis, value);
}

void Driver::releaseAxes() {
    for (int axis = 0; axis < axisCount; ++axis) holdAxis(static_cast<Axis>(axis), 0);
}

void Driver::pointer(PointerEvent::Kind kind, Vec2 position, int finger) {
    input().report({kind, flippedOnScreen(position), finger});
}

void Driver::tilt(Vec3 gravity) {
    input().reportTilt(gravity);
}

// Runs one frame, so that the game has met the press by the time this returns.
void Driver::press(Button button) {
    input().reportPress(button);
    runFrames(1);
}

void Driver::tap(Vec2 position) {
    // Down and up are reported in separate frames.
    for (const auto kind : {PointerEvent::Kind::down, PointerEvent::Kind::up}) {
        pointer(kind, position);
        runFrames(1);
    }
}

void Driver::click(std::string_view handler) {
    const std::optional<Vec2> middle = userInterface().findButton(handler);
    if (!middle) throw DriverError("no visible button is bound to " + std::string(handler));
    // pointer() flips the position it is given, so this flip cancels that one out.
    tap(flippedOnScreen(*middle));
}

void Driver::place(Vec3 position, float heading) {
    const Ref<game::HelicopterController> player = findPlayer();
    if (!player) throw DriverError("there is no helicopter in this scene");
    player->object().place(position, fromHeading(heading));
    player->object().markJump();
    player->RepairRespawnHeli();
    player->hAltitude = 0;  // A respawn leaves this one axis as it was.
    player->StartAir();
    game::requestRefreshPulse();
}

void Driver::quit() {
    // The flag is set before the engine is told, and a second call does nothing. The destructor
    // can therefore call this after an earlier quit.
    if (!std::exchange(hasQuit_, true)) engine_->quit();
}

void Driver::restart() {
    quit();
    launch();
}

void Driver::restartAsNewPlayer() {
    if (!temporaryFolder_) throw DriverError("the data folder is the player's own");
    // The game quits while its old folder still exists, and only then is the folder replaced.
    quit();
    temporaryFolder_ = std::make_unique<TemporaryFolder>();
    options_.device.dataFolder = temporaryFolder_->path();
    launch();
}

// Sets the flag without telling the engine to quit, so whatever the game does on an orderly quit
// is left out.
void Driver::killAndRestart() {
    hasQuit_ = true;
    launch();
}

const std::string& Driver::scene() const {
    return scenes().currentName();
}

std::vector<std::string> Driver::texts() const {
    return userInterface().texts();
}

std::vector<std::string> Driver::buttons() const {
    return userInterface().buttons();
}

Vec3 Driver::find(std::string_view name) const {
    const Ref<Object> object = findObject(name);
    if (!object) throw DriverError("no active object is named " + std::string(name));
    return object->position();
}

void Driver::openWindow() {
    window_ = std::make_unique<Window>(
        WindowDefinition{.title = "Verandel",
                         .screenWidth = options_.device.screenWidth,
                         .screenHeight = options_.device.screenHeight,
                         .fullscreen = options_.window && options_.fullscreen,
                         .offscreen = !options_.window,
                         .waitForDisplay = false});
}

// Draws the current state without running a frame, so taking a picture does not advance the game.
// The window opened for the first picture is kept for later ones.
Shot Driver::shoot() {
    if (!window_) {
        openWindow();
        graphics().showOn(window_.get());
    }
    engine().draw();
    const DrawCounts counts = graphics().counts();
    return {graphics().screenshot(), counts.triangles, counts.drawCalls};
}

Shot Driver::shoot(const std::string& pngFile) {
    Shot shot = shoot();
    if (!shot.picture.writePng(pngFile)) throw DriverError("cannot write " + pngFile);
    return shot;
}

}  // namespace tools
