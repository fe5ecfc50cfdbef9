// The point in the air at which a mission takes the helicopter over to bring something aboard.
#pragma once

#include "game/helicopter/flight/helicopter_parts.h"
#include "game/missions/framework/companions.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

// Its trigger, for a script with EnterLadderCheck(). Only the fuselage sets it off.
template <class Script>
class HoverPoint : public Companion<Script> {
public:
    Ref<Object> Fleches;  // arrows, which turn with the helicopter
    Ref<Object> myHeli;

    void beforeFirstFrame() override { myHeli = findObject("Player"); }
    void onFrame() override { Fleches->setRotation(fromHeading(myHeli->heading())); }

    void onTriggerBegin(Collider& other) override {
        if (isPlayer(other) && other.object().tag == fuselageTag)
            this->myMission->EnterLadderCheck();
    }
};

// Puts the helicopter there, holds it, and hides the controls and the point itself.
void holdAtHoverPoint(const MissionPartners& partners, Object& point);

// Gives it back to the player, turned toward where it has to go.
void releaseFromHoverPoint(const MissionPartners& partners, Vec3 destination);

}  // namespace game
