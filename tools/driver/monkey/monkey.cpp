/*
 * Draws one act after another until the game's clock has moved far enough. Acts work through
 * driver_ or hands_, and what hands_ holds can last into the next act. Those that need a map or a
 * mission look for it first and otherwise do nothing, which costs no game time. The random choices
 * all come from random_, so the order of draws is part of what a seed means.
 */
#include "driver/monkey/monkey.h"

#include "driver/pilot/flight_plans.h"
#include "engine/scene/clock.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/phase.h"

namespace tools {
namespace {

using namespace engine;
using namespace game;

constexpr double longestWaitForAScreen = 2.2;

bool isOnAMap() {
    return static_cast<bool>(findObject("Missions"));
}

}  // namespace

void Monkey::play(double seconds) {
    const double end = gameClock().realTime() + seconds;
    while (gameClock().realTime() < end) act();
}

void Monkey::act() {
    // The bounds add up: 30 draws in 100 waggle the sticks and 25 click, so 29 waggles, 30 clicks
    // and 55 taps.
    const int draw = random_.below(100);
    if (draw < 30) return waggleSticks();
    if (draw < 55) return clickAnyButton();
    if (draw < 65) return tapAnywhere();
    if (draw < 71) return driver_.press(Button::back);
    if (draw < 77) return driver_.press(Button::brake);
    if (draw < 80) return interrupt();
    if (draw < 90) return landOnAnyPad();
    flyProperly();
}

void Monkey::waggleSticks() {
    const auto stick = [this] { return static_cast<float>(random_.between(-2, 3)) / 2; };
    const Sticks sticks{stick(), stick(), stick(), stick()};
    // Counts down through zero, so a draw of 0 still runs one frame.
    for (int frame = random_.below(3 * Driver::framesPerSecond); frame >= 0; --frame) {
        // Asked for each frame, because the map can go while the loop runs.
        if (isOnAMap()) hands_.hold(sticks);
        driver_.runFrames(1);
    }
    if (random_.chance(0.7f)) hands_.letGo();
}

void Monkey::clickAnyButton() {
    hands_.letGo();
    driver_.runFrames(2);
    std::vector<std::string> buttons = driver_.buttons();
    // Leaves the quit button out of the draw. tapAnywhere does nothing while it shows, since a
    // blind tap could hit it.
    std::erase(buttons, "onClickQuitYes");
    if (!buttons.empty()) driver_.click(random_.oneOf(buttons));
}

void Monkey::tapAnywhere() {
    if (std::ranges::count(driver_.buttons(), "onClickQuitYes") > 0) return;
    const auto anywhere = [this] {
        return Vec2(random_.fraction(), random_.fraction()) * device().screenSize();
    };
    driver_.pointer(PointerEvent::Kind::down, anywhere());
    driver_.runFrames(random_.below(10));
    const Vec2 end = anywhere();
    driver_.pointer(PointerEvent::Kind::move, end);
    driver_.runFrames(random_.below(10));
    // Lifts where the move ended, so the finger does not jump on release.
    driver_.pointer(PointerEvent::Kind::up, end);
    driver_.runFrames(2);
}

void Monkey::interrupt() {
    driver_.pause();
    driver_.runFrames(random_.below(30));
    driver_.resume();
}

void Monkey::landOnAnyPad() {
    if (!isOnAMap() || !isPlaying() || !isInFreeFlight()) return;
    const Object& pad = random_.oneOf(findOn<ManageMission>("Missions")->allMission)->object();
    driver_.place(pad.position() + worldUp * 2.0f, pad.heading());
    // At most 2.2 * 2 * 60 = 264 frames of gentle sinking, fewer if the map goes.
    for (int frame = 0; frame < longestWaitForAScreen * 2 * Driver::framesPerSecond && isOnAMap();
         ++frame) {
        hands_.hold({.climb = -0.4f});
        driver_.runFrames(1);
    }
    hands_.letGo();
    driver_.runFrames(2);
    if (random_.chance(0.8f)) clickFirstOf({"onClickLaunchMission"});
}

// So that the rest also happens late in missions, and after wins.
void Monkey::flyProperly() {
    if (!isOnAMap() || !isMissionUnderWay()) return;
    hands_.letGo();
    driver_.runFrames(2);
    // Asked again because the two frames may have ended the mission, and flyMission throws when
    // none is running.
    if (isOnAMap() && isMissionUnderWay())
        flyMission(driver_, {.mostSeconds = random_.between(5.0f, 120.0f)});
}

bool Monkey::clickFirstOf(std::initializer_list<std::string_view> handlers) {
    const std::vector<std::string> shown = driver_.buttons();
    // The order of the handlers is the order of preference, whatever order the buttons are shown
    // in.
    const auto first = std::ranges::find_first_of(handlers, shown);
    if (first != handlers.end()) driver_.click(*first);
    return first != handlers.end();
}

bool Monkey::findWayToMenu() {
    constexpr int mostSteps = 8;
    hands_.letGo();
    for (int step = 0; step < mostSteps; ++step) {
        driver_.run(longestWaitForAScreen);
        if (std::ranges::count(driver_.buttons(), "openChoose") > 0) return true;
        if (!clickFirstOf({"onClick_Home", "clickCancel"})) driver_.press(Button::back);
    }
    return false;
}

}  // namespace tools
