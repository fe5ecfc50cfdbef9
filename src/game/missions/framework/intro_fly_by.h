// The camera's flight over the task with which many missions open. The controls and the beacon are
// hidden until its time is up, or a tap ends it after the first two seconds.
#pragma once

#include "game/missions/framework/mission_partners.h"

namespace game {

class IntroFlyBy {
public:
    struct Shot {
        Vec3 from{0};
        Vec3 lookingAt{0};
        Vec3 velocity{0};
        float seconds = 10;
    };

    bool StepIntro = true;  // it has not ended yet
    float count = 0;        // seconds since it began

    // The beacon may be empty.
    void begin(const MissionPartners& partners, const Shot& shot, Ref<Object> myBeacon);

    // Once a frame. True in the frame in which it ends.
    bool advance();

private:
    void end();
    void showFlyingAids(bool shown) const;

    MissionPartners partners_;
    Ref<Object> beacon_;
    float seconds_ = 0;
};

}  // namespace game
