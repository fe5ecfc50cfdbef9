// Runs the real game from its first scene, at 60 frames a second of game time and as fast as it
// can, with a program in the player's place. It needs no display and no sound card, and opens
// OpenGL only when the first picture is asked for. While it lives, the game's state can be read
// directly.
//
// Screen positions are pixels from the top left, as in a picture.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/image.h"

namespace engine {
class TemporaryFolder;
class Window;
}  // namespace engine

namespace tools {

// What was asked cannot be done, such as a click on a button that is not there.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // Without a data folder, a temporary one is used.
    engine::DeviceDefinition device;
    // Wins over the game's own seeding.
    std::optional<std::uint64_t> seed = 1;
    // The wall clock at the launch, in seconds since 1970. It then follows the frames.
    double utcSeconds = 1'750'000'000;
    engine::SoundOutput sound = engine::SoundOutput::none;
    // Shows every frame in a window.
    bool window = false;
    bool fullscreen = false;
    // In place of the data folder's.
    std::string settingsFile;
};

struct Shot {
    engine::Image picture;
    int triangles = 0;
    int drawCalls = 0;
};

class Driver {
public:
    static constexpr int framesPerSecond = 60;

    // Launches the game and runs its first frame.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // ---- Time. It stops early if the game quits.

    void runFrames(int count);
    void run(double seconds);
    // Whether the condition came true in time. It is asked before each frame.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double mostSeconds);
    // Puts the wall clock forward, and nothing else.
    void skipWallClock(double seconds);

    // For onlookers: called around every frame, whoever runs it.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // ---- The player's hands. These show in the next frame.

    void holdAxis(engine::Axis axis, float value);
    void releaseAxes();
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 position, int finger = 0);
    void tilt(engine::Vec3 gravity);

    // These run the frames that they take.
    void press(engine::Button button);
    void tap(engine::Vec2 position);
    // Taps the visible button that is bound to that handler, such as "onClickPlay".
    void click(std::string_view handler);

    // Has the helicopter hover there at full power, at rest.
    void place(engine::Vec3 position, float heading);

    // ---- The application

    void pause() { engine().setPaused(true); }
    void resume() { engine().setPaused(false); }
    void quit();
    bool hasQuit() const { return hasQuit_; }
    // Quits, and launches again on the same data folder.
    void restart();
    // Likewise, but with no chance to save, as after a power cut.
    void killAndRestart();
    // Quits, and launches as for a player who has never played: on a new, empty data folder, which
    // must be the driver's own.
    void restartAsNewPlayer();

    // ---- What can be seen

    const std::string& scene() const;
    std::vector<std::string> texts() const;
    // The handlers of the visible buttons.
    std::vector<std::string> buttons() const;
    // The position of the active object of that name.
    engine::Vec3 find(std::string_view name) const;
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    // Whether a window, if there is one, shows the frames that are run.
    bool showsFrames = true;

    Shot shoot();
    Shot shoot(const std::string& pngFile);

private:
    engine::Engine& engine();
    void launch();
    void runFrame();
    void openWindow();

    DriverOptions options_;
    std::vector<std::string> openedLinks_;
    std::unique_ptr<engine::TemporaryFolder> temporaryFolder_;
    std::unique_ptr<engine::Window> window_;
    std::optional<engine::Engine> engine_;
    double utcSeconds_;
    bool hasQuit_ = false;
};

}  // namespace tools
