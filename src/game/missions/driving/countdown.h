// The clock of a mission against time. It starts from the current entry's first option, and is
// shown as the score.
#pragma once

#include "engine/scene/clock.h"
#include "game/core/state/config.h"
#include "game/missions/framework/rating.h"

namespace game {

struct Countdown {
    float mytime = 0;  // seconds left

    void start() {
        mytime = Config::currentMISSION->opt1;
        showMeasure(mytime);
    }

    // Once a frame. True when the time is up.
    bool runsOut() {
        const bool late = mytime < frameTime();
        mytime = late ? 0 : mytime - frameTime();
        showMeasure(mytime);
        return late;
    }
};

}  // namespace game
