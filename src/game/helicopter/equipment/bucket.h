// The water bucket. It only knows whether it is in water; its mission keeps the level.
#pragma once

#include "game/helicopter/equipment/hanging_gear.h"

namespace game {

class Bucket : public HangingGear {
public:
    bool isWatter = false;

    void onStep() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;

private:
    // Its height in this step and the last.
    float newY = 0;
    float lastY = 0;
};

}  // namespace game
