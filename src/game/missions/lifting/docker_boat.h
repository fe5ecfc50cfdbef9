// The cargo drop: lift every container off the ship and set it on the platform, the right side up.
// One that falls in the water loses the mission.
#pragma once

#include <utility>

#include "game/missions/lifting/lifting_mission.h"

namespace game {

class DockerBoat : public LiftingMission {
public:
    Ref<Object> beacon, pos2;
    bool moveBeacon = false;                 // to pos2, once the ship has been reached
    Ref<Object> slowModeGrab, slowModeDrop;  // zones that each give one hint

    // A single tank instead, whose marker only shows once it has been reached.
    bool delivery = false;
    Ref<Object> meshBeacon;

    void onCreate() override;
    void beforeFirstFrame() override;

    void EnterSlowMode(int id);
    void ExitSlowMode() {}
    void missionFAILED();
    void MissionOK() override;

private:
    void writeFire() const;
};

class DockerBend : public DeliveryZone<DockerBoat> {};
class DockerBslow : public NumberedZone<DockerBoat> {};
class DockerBstar : public MissionStar<DockerBoat> {};

// The water, on a layer that only loads meet.
class loseWater : public Component {
public:
    Ref<DockerBoat> mission;
    bool losed = false;

    void onTriggerBegin(Collider&) override {
        if (!std::exchange(losed, true)) mission->missionFAILED();
    }
};

}  // namespace game
