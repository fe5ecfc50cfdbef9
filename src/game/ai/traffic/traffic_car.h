// Follows lanes: hands the car's driver one waypoint after another, and chooses at the turns.
#pragma once

#include "game/ai/driving/car_ai_control_vanto.h"
#include "game/ai/lanes/waypoints_holder.h"

namespace game {

class TrafficCar : public Component {
public:
    Ref<CarAIControlVanto> aiControl;
    Ref<CarControllerVanto> carVanto;

    // Where it starts; from then on, what it heads for.
    Ref<Waypoints_Holder> wayHolder;
    int CurrentWayPoint = 0;  // from 0
    Ref<Waypoint> wayPoint;

    float nowDistance = 0;
    float changeDistance = 0;   // nearer than this, it has arrived
    bool TurnPointNow = false;  // a turn chose this waypoint, so no turn is taken there
    bool SetFirstPoint = false;

    // Turns are taken by this list of choices instead of by chance.
    bool KnowPath = false;
    std::vector<int> path;
    int pathNow = 0;
    bool loopPath = false;

    bool changeMaxSpeed = false;  // keeps to each waypoint's percentspeed
    float maxSpeed = 0;           // the car's own

    void goBrake(bool CanDriving);

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void goOn(bool byPath);
    Waypoint& turnByPath();
};

}  // namespace game
