// Makes one car's driver head for another car.
#pragma once

#include "game/ai/driving/car_ai_control_vanto.h"

namespace game {

class followAICar : public Component {
public:
    Ref<CarAIControlVanto> targetAi;
    Ref<CarAIControlVanto> aicontrol;

    void onFrame() override { aicontrol->target = targetAi ? &targetAi->object() : nullptr; }
};

}  // namespace game
