// Names and numbers the lanes below its object, and their waypoints: "w3w12" is the twelfth
// waypoint of the third lane.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class globalChangeName : public Component {
public:
    int countWaypoints = 0;

    void ChangeNames();
};

}  // namespace game
