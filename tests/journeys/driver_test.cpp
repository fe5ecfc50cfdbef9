/*
 * Speaks to a running game through the driver's text commands, one line at a time, and reads the
 * JSON answers. What a command did is then checked in the engine itself: its input, clock,
 * preferences and scene. The later cases end and restart the application, to see what outlives it
 * and what does not.
 */
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/controls.h"
#include "game/core/state/config.h"
#include "tests/journeys/journey.h"

namespace {

using namespace engine;
using Json = nlohmann::json;

// Notes what the application tells it, and stores a value when it is paused.
struct Witness : Component {
    // The string belongs to the test, so it can still be read once the application, and this
    // component with it, has ended.
    explicit Witness(std::string& told) : told(told) {}

    void onApplicationPause(bool paused) override {
        told += paused ? "pause " : "resume ";
        // Stored after the append, so the stored text includes the pause that caused it. A quit is
        // only appended, never stored.
        preferences().setText("told", told);
    }
    void onApplicationQuit() override { told += "quit"; }

    std::string& told;
};

struct Driving : Journey {
    Driving() : Journey({.device = {.screenWidth = 800, .screenHeight = 480, .touch = true}}) {}

    Json ask(std::string_view line) { return Json::parse(tools::answer(driver, line)); }

    // The answer must be exactly {"ok": true}, so commands that return data, such as state or
    // shot, go through ask instead.
    void tell(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            EXPECT_EQ(ask(line), Json({{"ok", true}})) << line;
    }
};

TEST_F(Driving, CommandsReachTheGameAsAPlayersInputWould) {
    const auto frames = gameClock().frameCount();
    // The blank, tab and carriage return around the run command check that stray white space does
    // no harm.
    tell({"axis Vertical2 -0.5", "tilt 0.25 0 -1", "pointer down 10 30 2", " run\t0.5\r",
          "press Brake"});
    EXPECT_EQ(gameClock().frameCount() - frames, 31u);
    EXPECT_EQ(input().axis(Axis::vertical2), -0.5f);
    EXPECT_EQ(input().tilt(), Vec3(0.25f, 0, -1));
    EXPECT_TRUE(input().pressed(Button::brake));
    // Commands count y from the top and touches from the bottom: 480 - 30 = 450. The finger went
    // down before the run, so by now its phase is still.
    EXPECT_THAT(input().touches(),
                testing::ElementsAre(testing::FieldsAre(2, Vec2(10, 450), Touch::Phase::still)));

    createObject("Two words", {{1, 2, 3}});
    EXPECT_EQ(ask("find Two words")["position"], Json({1, 2, 3}));
    EXPECT_EQ(ask("state")["scene"], "Menu");
}

TEST_F(Driving, AClickGoesThroughThePointerToAVisibleButton) {
    int clicks = 0;
    Object& canvas = createObject("Test canvas");
    canvas.add<Canvas>({.depth = -100});
    addWidget<ButtonWidget>(canvas, "Button", {.offset = {-200, 150}, .size = {60, 40}},
                            {"onClickTest", [&] { ++clicks; }});
    EXPECT_THAT(ask("state")["buttons"], testing::Contains("onClickTest"));
    tell({"click onClickTest"});
    EXPECT_EQ(clicks, 1);

    // With its canvas inactive the button is out of reach, and the click is refused.
    canvas.setActive(false);
    EXPECT_EQ(ask("click onClickTest")["ok"], false);
}

TEST_F(Driving, ABadCommandIsAnsweredWithAnErrorAndDoesNothing) {
    const auto frames = gameClock().frameCount();
    // Among these are numbers that parse but cannot be run for, such as nan and 1e30, and a name
    // that is not UTF-8. The JSON library throws by default when it writes such a byte, so the
    // answer must not carry it as it came.
    for (const char* line :
         {"", "fly", "run", "run -1", "run 1x", "run nan", "run 1e30", "run 1 2", "axis Sideways 1",
          "press Enter", "pointer down 1", "pointer up 1 2 0.5", "app stop", "find Nobody",
          "find \xff", "click onClickNothing", "place 0 50 0 0", "shot /no/such/folder.png"}) {
        Json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply.value("error", ""), "") << line;
    }
    EXPECT_EQ(gameClock().frameCount(), frames);
}

TEST_F(Driving, AShotIsAPictureOfTheScreenAlsoAfterARestart) {
    const TemporaryFolder folder;
    const std::string file = folder.file("shot.png");
    Json reply = ask("shot " + file);
    EXPECT_TRUE(reply["triangles"].is_number() && reply["draws"].is_number()) << reply;
    EXPECT_EQ(Image::decode(readFile(file).value()).value().size(), Vec2(800, 480));
    driver.restart();
    EXPECT_EQ(driver.shoot().picture.size(), Vec2(800, 480));
}

TEST_F(Driving, QuittingIsAPauseThenAQuitAndARestartKeepsOnlyWhatWasStored) {
    std::string told;
    createObject("Witness").add<Witness>(told);
    game::Config::debugint = 7;
    const double launchTime = device().utcSeconds();
    driver.skipWallClock(3600);
    // The second pause in a row is not passed on, and quitting pauses first, so the witness hears
    // four events from five commands.
    tell({"app pause", "app pause", "app resume", "run 2", "quit"});
    EXPECT_EQ(told, "pause resume pause quit");

    driver.restart();
    EXPECT_EQ(preferences().text("told"), "pause resume pause ");
    EXPECT_EQ(game::Config::debugint, 0);
    // An hour skipped and two seconds run make 3602: the wall clock goes on across a restart.
    EXPECT_NEAR(device().utcSeconds() - launchTime, 3602, 0.1);

    preferences().setInteger("stored by the pause", 1);
    // A pause writes the preferences out. What is set after it is lost when the application is
    // killed, as no further pause comes.
    driver.pause();
    preferences().setInteger("never stored", 1);
    driver.killAndRestart();
    EXPECT_TRUE(preferences().contains("stored by the pause"));
    EXPECT_FALSE(preferences().contains("never stored"));

    driver.restartAsNewPlayer();
    EXPECT_FALSE(preferences().contains("stored by the pause"));
}

}  // namespace
