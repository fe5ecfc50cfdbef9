// What the rescue, fire, lifting and storm missions have in common: a fly-by to open, stars on the
// way, and a landing on the end pad that is rated by them.
#pragma once

#include "game/core/pads/end_mission.h"
#include "game/missions/framework/intro_fly_by.h"

namespace game {

class GearMission : public Component, public RatedOnLanding {
public:
    Ref<Object> CameraFirstPos;
    bool isFinnished = false;
    IntroFlyBy intro;

    void onCreate() override { partners = MissionPartners::find(); }

    void getStar();
    void MissionOK() override;

protected:
    // From CameraFirstPos, looking at a point a little above the subject and drifting to the right.
    IntroFlyBy::Shot shotOf(const Object& subject, float seconds) const;

    // A line that comes up on the way, and goes again.
    void showHint(std::string text, float seconds = 6) const;

    // Does not wait for the first control input.
    static void startPlayAtOnce();

    MissionPartners partners;
};

}  // namespace game
