// For a player in a car; no pad leads to it. Reach the end pad in time while wild boars cross the
// way, and hit as few as can be.
#pragma once

#include "game/core/pads/end_mission.h"
#include "game/missions/driving/countdown.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class SanglierMain : public Component, public RatedOnLanding {
public:
    std::string Msg1 = "Drive quickly & safely to the goal";
    Countdown countdown;

    void beforeFirstFrame() override;
    void onFrame() override;

    void TouchObject();
    void MissionOK() override { rateByFewest(); }

private:
    MissionPartners partners_;
};

}  // namespace game
