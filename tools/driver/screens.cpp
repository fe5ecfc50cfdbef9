/*
 * Holds the table of ways to the game's screens. Each entry pairs the approach with the step that
 * opens the screen, so that a caller can run the two apart; entries with nothing to do in one half
 * use stay. The flying entries share takeToTheAir, which starts from the menu.
 */
#include "driver/screens.h"

#include "driver/player.h"
#include "driver/routes.h"

namespace tools {
namespace {

using namespace engine;

constexpr int ringMission = 4;

// The lambda keeps only a view of the name, so the text must outlive it, as string literals do.
auto clicking(std::string_view handler) {
    return [handler](Driver& driver) { clickWhenShown(driver, handler); };
}

void stay(Driver&) {}

void pressBack(Driver& driver) {
    driver.press(Button::back);
}

void takeToTheAir(Driver& driver) {
    enterFreeFlight(driver);
    driver.place(findPlayer()->object().position() + worldUp * 40.0f, 0);
    driver.run(1);
}

void dive(Driver& driver) {
    driver.holdAxis(Axis::vertical, 1);
    driver.holdAxis(Axis::vertical2, -1);
    // The crash must come within 20 seconds; the axes are held until then.
    if (!driver.runUntil([] { return findPlayer()->IsCrashing; }, 20))
        throw DriverError("the helicopter did not crash");
    driver.releaseAxes();
    driver.run(3);
}

}  // namespace

std::span<const ScreenRoute> screenRoutes() {
    static const ScreenRoute all[] = {
        {"menu", stay, stay},
        {"options", stay, clicking("onClickOption")},
        {"about", stay, clicking("onClickAbout")},
        {"quit", stay, pressBack},
        {"maps", stay, clicking("openChoose")},
        {"loading", clicking("openChoose"), clicking("clickMap1"), true},
        {"garage", stay, clicking("onClickGarage"), true},
        {"garage_locked", clicking("onClickGarage"), clicking("NextCar")},
        {"first_flight", stay, [](Driver& driver) { enterMap(driver); }, true},
        {"free_flight", takeToTheAir, stay},
        {"pause", takeToTheAir, pressBack},
        {"briefing", takeToTheAir,
         [](Driver& driver) {
             // landOnPad returns as soon as the pad has reacted, so the game runs on for 2 seconds
             // before the screen counts as open.
             landOnPad(driver, ringMission);
             driver.run(2);
         }},
        {"crash", takeToTheAir, dive},
    };
    return all;
}

}  // namespace tools
