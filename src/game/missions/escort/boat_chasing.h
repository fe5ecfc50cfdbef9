// The boat chase: after a short wait the boat sets off, and the player must stay within
// `loseDistance` of it until it arrives. The largest distance, in all three axes, gives the rating.
#pragma once

#include "game/missions/framework/mission_partners.h"

namespace game {

class BoatMove;

class BoatChasing : public Component {
public:
    Ref<Object> boat;
    Ref<BoatMove> boatMove;  // disabled until the wait is over
    float loseDistance = 0;
    float waitGo = 0;  // seconds

    bool waited = false;
    float distance = 0;
    float maxDistance = 0;
    bool isLose = false;
    bool isFinnished = false;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void countDown();
    void measure();
    void end();

    MissionPartners partners;
};

}  // namespace game
