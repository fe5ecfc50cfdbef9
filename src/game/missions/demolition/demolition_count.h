// Clearing the road without rockets: things burst when the helicopter touches them.
#pragma once

#include "engine/scene/template.h"
#include "game/core/pads/end_mission.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class DemolitionCount : public Component, public RatedOnLanding {
public:
    std::string Msg1 = "Clear the road : Remove all of the\nobjects on the road !";
    bool isFinnished = false;

    void touchObject();

    // Rates the count, and wins at once.
    void MissionOK() override;

    void beforeFirstFrame() override;

private:
    MissionPartners partners;
};

class DemolitionOne : public Component {
public:
    Template balloonExplode;  // optional
    bool isDead = false;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
