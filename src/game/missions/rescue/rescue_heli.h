// The ladder rescue: fly to a stranded person, reach the hover point, where the helicopter is held
// while they climb aboard, and bring them to the end pad. Hitting them loses the mission.
#pragma once

#include "game/helicopter/controls/second_button.h"
#include "game/missions/framework/gear_mission.h"
#include "game/missions/framework/slow_flight.h"

namespace game {

class Ladder;
class ManBrain;

class RescueHeli : public GearMission, public SecondButtonReceiver {
public:
    static constexpr int stepIntro = 0;
    static constexpr int stepGoBeacon = 1;
    static constexpr int stepSlowMode = 2;
    static constexpr int stepManClimbLadder = 5;
    static constexpr int stepGoBack = 6;

    Ref<ManBrain> myMan;
    Ref<Ladder> myLadder;
    Ref<Object> CheckLadder;  // the hover point
    Ref<Object> CameraClimbLadder;
    bool moveFirstCamera = false;  // the fly-by drifts sideways rather than back
    Ref<Object> Beacon;
    Ref<Object> Beacon1pos, Beacon2pos;  // at the person, and at the base
    Ref<Object> Beacon2bpos;             // what the helicopter faces for the way back
    Ref<Object> Star2;                   // only there on the way back

    int Step = stepIntro;
    bool SecondBTOn = false;
    std::string manwoman = "man";

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

    void SecondBT() override;
    void EnterSlowMode();
    void EnterLadderCheck();
    void SafeInCopter();
    void DeathMan();
    void MissionOK() override;

private:
    bool isAt(int step) const { return Step == step && !isFinnished; }
    IntroFlyBy::Shot openingShot() const;
    void holdForClimb();

    SlowFlight slowFlight_;
    std::string m1, m2, m3, m4;  // opening, slow zone, way back, failure
    bool once = false;           // the person is still to be sent to the ladder
};

}  // namespace game
