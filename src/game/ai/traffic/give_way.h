// A trigger that rides on a car. When anything enters it, it stays behind at the roadside, and the
// car pulls over to it and stops.
#pragma once

#include "game/ai/traffic/traffic_car.h"

namespace game {

class giveWay : public Component {
public:
    Ref<TrafficCar> trafficControl;
    Ref<CarAIControlVanto> aiControl;

    void onCreate() override { object().setLocalPosition(Vec3(0)); }

    void onTriggerBegin(Collider&) override {
        if (!object().parent()) return;  // a second arrival in the same frame
        object().setLocalPosition(worldRight * toTheRoadside);
        object().setParent(nullptr);
        trafficControl->setEnabled(false);
        aiControl->target = object();
        aiControl->stopWhenTargetReached = true;
        destroy();
    }

private:
    static constexpr float toTheRoadside = 8;
};

}  // namespace game
