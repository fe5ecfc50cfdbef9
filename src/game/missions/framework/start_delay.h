// Holds a script's work back for the first seconds of play.
#pragma once

#include "engine/scene/clock.h"
#include "game/core/state/phase.h"

namespace game {

struct StartDelay {
    float waitBegin = 0;
    float countBegin = 0;

    // Once a frame. True while the script must go on waiting.
    bool holdsBack() {
        if (isInGame()) countBegin = std::min(countBegin + frameTime(), waitBegin);
        return countBegin < waitBegin;
    }
};

}  // namespace game
