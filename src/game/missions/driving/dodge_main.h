// For a player in a car; no pad leads to it. Cross a bridge among other cars to the end pad,
// hitting as few as can be and without falling off.
#pragma once

#include "engine/scene/template.h"
#include "game/core/pads/end_mission.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class AIMain;

class DodgeMain : public Component, public RatedOnLanding {
public:
    std::string Msg1 = "Go to the end of the bridge";
    Template balloonExplode;

    std::vector<Ref<AIMain>> aicars;  // those that have been hit
    bool isFinish = false;

    void beforeFirstFrame() override;
    void onFrame() override;

    void CollisionAi(AIMain& car);
    void MissionFailed();
    void MissionOK() override;

private:
    MissionPartners partners_;
};

// A trigger below the bridge.
class FallBridge : public Component {
public:
    Ref<DodgeMain> myCheckmain;

    void onCreate() override { myCheckmain = findOn<DodgeMain>("Mission"); }
    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
