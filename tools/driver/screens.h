// The way to each of the game's screens from a first launch, for the gallery and the benchmark.
#pragma once

#include <span>

#include "driver/driver.h"

namespace tools {

struct ScreenRoute {
    std::string_view name;
    // From the menu's main page to just before the screen.
    std::function<void(Driver&)> approach;
    std::function<void(Driver&)> open;
    bool loadsScene = false;
};

std::span<const ScreenRoute> screenRoutes();

}  // namespace tools
