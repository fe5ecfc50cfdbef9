// The helicopter that the player follows, for a mission's template.
#pragma once

#include "content/maps/path.h"
#include "content/palette.h"
#include "game/ai/helicopter/ai_point_to_point_move.h"
#include "game/ai/helicopter/parcours_init.h"

namespace content {

struct Flight {
    // Where it starts, then the nodes that it flies to. It cuts each corner by up to 10 m, but not
    // the last two nodes, so those can be a hover and a landing.
    Path course;
    float speed = 18;  // up to 25
    int helicopter = 1;
    Color paint = palette::navy;
};

struct AiHelicopter {
    AiPointToPointMove& pilot;  // on the object "AI"; the mission's script calls it in each frame

    // On "ParcoursPos1" and onward. The last but one ends the scoring.
    std::vector<Ref<ParcoursInit>> nodes;
};

// It is not solid, and its engine sound waits to be started.
AiHelicopter addAiHelicopter(Object& parent, const Flight& flight);

}  // namespace content
