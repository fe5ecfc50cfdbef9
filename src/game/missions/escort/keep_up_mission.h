// What the escort and the helicopter chase share: the player must stay near a leader, is rated by
// the largest distance, and then lands on the end pad. Distances are seen from above, and are two
// thirds of the true ones.
#pragma once

#include "game/missions/framework/mission_partners.h"
#include "game/missions/framework/start_delay.h"

namespace game {

class KeepUpMission : public Component {
public:
    float DistanceFailed = 2;
    StartDelay delay;

    float distance = 1000;
    float maxDistance = 0;

protected:
    void begin();
    void measure(const Object& leader);
    bool isOutrun() const { return distance > DistanceFailed; }
    void loseOutrun() const;
    void score();
    void rate() const;

    MissionPartners partners;
};

}  // namespace game
