// What the score panel says: one or two lines that depend on the type of the current mission and on
// the scores that its script keeps.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "game/prelude.h"

namespace game {

struct ScoreLine {
    std::string text;
    Color color = colors::white;
};

// With an empty first line there is no panel.
struct ScoreLines {
    ScoreLine first;
    ScoreLine second;
};

// `isFinal` is for the missions that follow something, once their scoring is over.
ScoreLines currentScoreLines(bool isFinal);

}  // namespace game
