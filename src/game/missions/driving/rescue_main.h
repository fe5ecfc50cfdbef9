// For a player in a car; no pad leads to it. Reach the place of an accident in time, and stop
// there.
#pragma once

#include "game/missions/driving/countdown.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class CarPhysics;

class RescueMain : public Component {
public:
    Ref<Object> Beacon;
    std::string Msg1 = "Go to the plane accident location\nGo fast !!";

    Countdown countdown;
    bool isFinnished = false;

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void arrive();

    MissionPartners partners_;
    Ref<CarPhysics> myPlayer;
};

}  // namespace game
