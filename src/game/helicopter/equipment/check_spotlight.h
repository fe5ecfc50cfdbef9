// The trigger in the spotlight's beam, which tells the night search that it has found its target.
#pragma once

#include "engine/physics/collider.h"
#include "game/missions/pursuit/chase_mission1.h"

namespace game {

inline constexpr std::string_view spotTargetTag = "spotTarget";

class checkSpotlight : public Component {
public:
    void onTriggerBegin(Collider& other) override {
        if (other.tag() == spotTargetTag) ChaseMission1::isCHASING = true;
    }
};

}  // namespace game
