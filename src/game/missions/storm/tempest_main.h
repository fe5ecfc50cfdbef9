// The storm mission: land beside the oxygen bottles, wait while they are loaded, and fly back
// through the gusts to the end pad.
#pragma once

#include "game/missions/framework/companions.h"
#include "game/missions/framework/gear_mission.h"
#include "game/missions/storm/gusts.h"

namespace engine {
class SoundSource;
}

namespace game {

class TempestMain : public GearMission {
public:
    Ref<Object> Colis;  // the bottles
    Ref<Object> myBeacon, beaconPos2;
    Ref<Object> Star2;  // hidden during the fly-by
    Ref<SoundSource> audioOk;
    bool secondMap = false;  // they are on a hill

    bool SlowMode = false;  // the helicopter is in the landing zone
    Gusts gusts{{.verticalForce = 4400, .shortestCalm = 0.7f}};

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onStep() override { gusts.blow(); }
    void onDestroy() override { gusts.disperse(); }

    void EnterSlowMode();
    void ExitSlowMode();
    void missionPREOK();
    void MissionOK() override;
};

class TempestSlowmode : public SlowZone<TempestMain> {};
class TempestStar : public MissionStar<TempestMain> {};

}  // namespace game
