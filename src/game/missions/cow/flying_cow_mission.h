// The flying cow, which no pad leads to. At the hover point a lost cow is slung below the
// helicopter at once. Bringing it to its destination wins; bringing it to a drop zone arms the end
// pad instead.
#pragma once

#include "game/missions/framework/slow_flight.h"
#include "game/missions/lifting/lifting_mission.h"
#include "game/missions/rescue/hover_point.h"

namespace game {

class FlyingCowMission : public LiftingMission {
public:
    Ref<Object> Cow;      // on the ground, before and after
    Ref<Object> cowNm;    // in the air
    Ref<Object> cowPos;   // what that hangs from
    Ref<Object> cowRope;  // its tether
    Ref<Object> rope, aimant;
    Ref<SoundSource> cowSFX;
    float yPosEnd = 0;  // the ground's height at the destination
    Ref<Object> CheckLadder;
    Ref<Object> Beacon, Beacon2pos;
    Ref<Object> slowModeGrab, slowModeDrop;

    int Step = 0;  // one of RescueHeli's

    void beforeFirstFrame() override;

    void EnterSlowMode(int id);
    void ExitSlowMode() {}
    void EnterLadderCheck();
    void landCow();
    void OneMoreTrash();
    void missionPREOK() override;
    void MissionOK() override;

private:
    void SafeInCopter();
    void showSlung(bool slung) const;
    void unhookCow() const;

    SlowFlight slowFlight_;
};

class LadderCheck1 : public HoverPoint<FlyingCowMission> {};
class DockerBend1 : public DeliveryZone<FlyingCowMission> {};
class DockerBstar1 : public MissionStar<FlyingCowMission> {};

class DockerBslow1 : public NumberedZone<FlyingCowMission> {
    bool counts(const Collider& other) const override {
        return isPlayer(other) && other.object().name() != "Trash";
    }
};

// The destination.
class CowEnter : public Component {
public:
    Ref<FlyingCowMission> mission;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
