// For a player in a car; no pad leads to it. A speed camera flashes a speeder, whom the player then
// rams until the arrest gauge, Config::currentScore2, is at 100.
#pragma once

#include "game/missions/framework/companions.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class AIMain;
class RadarFlash;

class RadarMain : public Component {
public:
    Ref<AIMain> myAICar;
    float TimeToArrest = 5;  // seconds of contact
    float waitCoef = 1;      // stretches the opening

    Ref<RadarFlash> myRadar;
    float waitBeforeStart = 5;  // seconds for which the view stays turned to the camera
    float timeArrest = 0;
    bool isFinnished = false;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

    void currentlyCollide();
    void getStar();
    void MissionFailed();

private:
    void scheduleOpening();

    MissionPartners partners_;
};

// On the speeder.
class RadarCollide : public Component {
public:
    Ref<RadarMain> myMission;

    void onContactStay(const Contact& contact) override;
};

class RadarStar : public MissionStar<RadarMain> {};

}  // namespace game
