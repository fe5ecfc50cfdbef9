// Fire fighting: dip the bucket until it is full, pour it over each fire, and land on the end pad
// when all are out.
#pragma once

#include "engine/ui/picture.h"
#include "game/helicopter/controls/second_button.h"
#include "game/missions/framework/companions.h"
#include "game/missions/framework/gear_mission.h"
#include "game/missions/framework/slow_flight.h"

namespace engine {
class SoundSource;
}

namespace game {

class Bucket;
class CanadairFire;

class CanadairMain : public GearMission, public SecondButtonReceiver {
public:
    Ref<Bucket> myBucket;
    Ref<Object> WaterFall;
    Ref<SoundSource> audioWaterfall;
    Ref<Object> myBeacon;
    Picture JaugeWater, JaugeFill;  // the gauge's frame and its water

    // With neither, it is a forest that burns.
    bool isFireInVillage = false;
    bool isCarAccident = false;

    std::vector<Ref<CanadairFire>> allChildren;  // below "AllFire"
    int nbFireExtinguish = 0;
    float FillwaterCL = 0;   // from 0 to 1
    bool isVidange = false;  // pouring

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onDraw(Painter& painter) override;

    void SecondBT() override;
    void EnterSlowMode();
    void ExitSlowMode();
    void missionPREOK();

private:
    void fill();
    void pour();
    void setPouring(bool pouring);
    void countFires();
    void writeFire() const;

    SlowFlight slowFlight_;
    bool invokeOnce = false;  // the count of fires has begun to be shown
};

class SlowModeCanadair : public SlowZone<CanadairMain> {};
class CanadairStar : public MissionStar<CanadairMain, UsedUpBy::anything> {};

}  // namespace game
