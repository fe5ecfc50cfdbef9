// Road traffic around the player.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class VantoFastTraffic : public Component {
public:
    // A mission has switched traffic off.
    static inline bool& desibleSpawn = processWide(false);
    // A mission has set traffic up for itself.
    static inline bool& inMission = processWide(false);
};

}  // namespace game
