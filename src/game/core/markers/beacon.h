// The mark over an objective: a column of rings that fall toward it and start again at the top.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class BeaconRing : public Component {};

class Beacon : public Component {
public:
    // The ends of the column, above the beacon's own position.
    float minY = 0;
    float maxY = 0;
    float Speed = 200;
    std::vector<Ref<BeaconRing>> allRing;

    void beforeFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
