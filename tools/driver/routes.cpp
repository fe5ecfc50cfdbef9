/*
 * Takes the driver from the menu into a map, into free flight and through a start pad into a
 * mission. Every step waits for the game to show that it is ready before it acts, and a wait of
 * more than ten seconds ends in a DriverError that names what was missing. The routes build on
 * each other: enterFreeFlight starts with enterMap, and startMission with landOnPad.
 */
#include "driver/routes.h"

#include <fmt/core.h>

#include "driver/pilot/hands.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/flow/my_game.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/phase.h"

namespace tools {
namespace {

using namespace engine;
using namespace game;

constexpr double patience = 10;  // seconds

void await(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    if (!driver.runUntil(condition, patience))
        throw DriverError(fmt::format("waited in vain for {}", what));
}

const Object& padOf(int id) {
    if (const auto manager = findOn<ManageMission>("Missions")) {
        for (const Ref<StartMission>& pad : manager->allMission) {
            if (pad->ID == id) return pad->object();
        }
    }
    throw DriverError(fmt::format("there is no pad {} in this scene", id));
}

}  // namespace

void clickWhenShown(Driver& driver, std::string_view handler) {
    await(driver, handler, [&] { return std::ranges::count(driver.buttons(), handler) > 0; });
    driver.click(handler);
}

void enterMap(Driver& driver, int map) {
    clickWhenShown(driver, "openChoose");
    // The formatted name is a temporary that lasts until the call returns, which is long enough
    // for the string_view parameter.
    clickWhenShown(driver, fmt::format("clickMap{}", map));
    clickWhenShown(driver, "onClickPlay");
    await(driver, "the controls", [] {
        // Looked up afresh at each check, since the object may not exist yet when the waiting
        // starts.
        const auto loop = findOn<MyGame>("Player");
        return loop && !loop->mustWait;
    });
}

void enterFreeFlight(Driver& driver, int map) {
    enterMap(driver, map);
    if (isInFreeFlight()) return;
    driver.press(Button::back);
    clickWhenShown(driver, "onClick_Retry");
}

void landOnPad(Driver& driver, int padId) {
    constexpr float dropHeight = 2, descent = -0.4f;
    const Object& pad = padOf(padId);
    // The pad is looked up first, so an unknown id is reported before a wrong phase of the game.
    if (!isInFreeFlight() || !isPlaying()) throw DriverError("pads only work in free flight");
    driver.place(pad.position() + worldUp * dropHeight, pad.heading());
    Hands hands(driver);
    await(driver, "the pad", [&] {
        // The sticks are set again at each check, to keep the descent going until the pad reacts.
        hands.hold({.climb = descent});
        return Config::Step == Config::stepLoadingMission;
    });
}

void startMission(Driver& driver, int padId) {
    landOnPad(driver, padId);
    clickWhenShown(driver, "onClickLaunchMission");
}

}  // namespace tools
