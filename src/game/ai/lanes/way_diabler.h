// A trigger on a car that bars the waypoints inside it from spawning. It takes itself away as soon
// as it is created, so in the game it bars none.
#pragma once

#include "game/ai/lanes/waypoint.h"

namespace game {

class wayDiabler : public Component {
public:
    std::vector<Ref<Waypoint>> waypoints;
    int count = 0;

    // Frees the waypoints, and goes.
    void EnablingWaypointsOnSpawn();

    void onCreate() override { object().destroy(); }
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;
};

}  // namespace game
