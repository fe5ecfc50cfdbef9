// A course of rings to be flown through in order, with a landing on the end pad after the last. It
// is timed, and a touched rim costs a star; only the tutorial's is rated by the stars collected.
#pragma once

#include "game/core/pads/end_mission.h"
#include "game/missions/framework/mission_partners.h"

namespace engine {
class SoundSource;
}

namespace game {

class CheckWarn;

class CheckMain : public Component, public RatedOnLanding {
public:
    Ref<CheckWarn> firstCheck;
    Ref<Object> ForcePosHeli;  // where the helicopter goes after the win, if anywhere
    Ref<SoundSource> audioStar;

    Ref<CheckWarn> currentCheck;
    float mytime = 0;
    bool isFinnished = false;
    bool isTouchCone = false;
    bool isCheckpointMainMission = true;  // timed, and not the tutorial's
    bool passFirstCheck = false;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

    void TouchCone();
    void getStar();
    void validCheckPoint();
    void MissionOK() override;

private:
    void aimAt(CheckWarn& ring);
    void finishCourse();

    MissionPartners partners_;
};

}  // namespace game
