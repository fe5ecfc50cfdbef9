// Starts a mission's car on one of the map's own lanes.
#pragma once

#include "game/ai/traffic/traffic_car.h"
#include "game/ai/traffic/vanto_fast_traffic.h"

namespace game {

class SetMissionWay : public Component {
public:
    SetMissionWay(int laneNumber, int waypointNumber) : wayhold(laneNumber), way(waypointNumber) {}

    // Both from 1.
    int wayhold;
    int way;

    void onCreate() override {
        TrafficCar& car = *object().get<TrafficCar>();
        car.wayHolder = findOn<VantoFastTraffic>(VantoFastTraffic::objectName)->lane(wayhold - 1);
        car.CurrentWayPoint = way - 1;
    }
};

}  // namespace game
