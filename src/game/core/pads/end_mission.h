// The end pad of a mission, on the object "EndMission". A landing while its blinker flashes, or at
// any time if it has none, wins the mission a moment later.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class Clignote;
class HelicopterController;
class ManageMission;

// A script on "Mission" that leaves its rating until the helicopter is down on the end pad.
class RatedOnLanding {
public:
    // Sets Config::winNbStar and Config::winScore.
    virtual void MissionOK() = 0;

protected:
    ~RatedOnLanding() = default;
};

class EndMission : public Component {
public:
    float WaitTime = 0.8f;
    bool isFin = false;  // a landing has been accepted
    Ref<ManageMission> manageMission;
    Ref<Clignote> myWarn;
    Ref<HelicopterController> myHeli;

    void beforeFirstFrame() override;
    void onTriggerStay(Collider& other) override;

    void FIN();
};

}  // namespace game
