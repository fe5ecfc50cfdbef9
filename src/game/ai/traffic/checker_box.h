// A spawn box: a trigger that collects the waypoints inside it whose lane leads toward the player,
// and picks one of them for the next car.
#pragma once

#include "game/ai/lanes/waypoint.h"

namespace game {

class checkerBox : public Component {
public:
    Ref<Object> Center;                // what lanes must lead toward
    bool canSpawnMoveOutside = false;  // they need not

    std::vector<Ref<Waypoint>> waypoints;
    int count = 0;
    bool goChecking = false;  // a choice is pending

    // The choice, with its number and its lane's.
    Ref<Waypoint> SpawnPoint;
    int nWay = 0;
    int nholder = 0;

    void DeleteOldPoints();

    void onFrame() override;
    void onTriggerBegin(Collider& other) override;

private:
    bool leadsInward(const Waypoint& waypoint) const;
};

}  // namespace game
