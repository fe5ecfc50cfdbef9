// The escort: stay near a car until it drives into its finish trigger, then land on the end pad.
#pragma once

#include "game/missions/escort/keep_up_mission.h"

namespace game {

class CarAIControlVanto;

class FollowCar : public KeepUpMission {
public:
    Ref<Object> aiCar;
    Ref<Object> stopCheck;  // switched off when the car has arrived

    Ref<CarAIControlVanto> aimainCar;
    bool isFinnish = false;

    void Complete();

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void missionOK();
};

class FinishEscort : public Component {
public:
    Ref<FollowCar> mission;
    Ref<CarAIControlVanto> aicar;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
