// The three quality levels, with what a frame may cost at each.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/object.h"
#include "game/core/state/phase.h"
#include "game/world/quality/limit_render_distance.h"
#include "game/world/quality/manage_quality.h"

namespace tools {

struct Quality {
    std::string_view name;
    int level;
    int mostTriangles;
    int mostDrawCalls;
    double medianMilliseconds;  // at 1280x720, in software on eight cores

    // In the flight scene that is loaded, as far as a map made at this level would have it: the
    // game takes the props' reach from the level in force when a map is made, so a player who
    // chooses a level in the pause menu sees it in full only from the next map on.
    void apply() const {
        game::Config::Quality = level;
        engine::findOn<game::ManageQuality>("Fps")->SetQuality(
            game::ManageQuality::fractionOf(level));
        if (const auto reaches = engine::findOn<game::LimitRenderDistance>("Distances"))
            reaches->ChangeValue();
        game::requestRefreshPulse();
    }
};

inline constexpr std::array qualities{Quality{"high", game::qualityHigh, 110'000, 200, 14},
                                      Quality{"normal", game::qualityNormal, 70'000, 150, 10},
                                      Quality{"low", game::qualityLow, 35'000, 100, 6.5}};

}  // namespace tools
