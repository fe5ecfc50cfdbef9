// The test pilot's work with the magnet.
#pragma once

#include "driver/pilot/pilot.h"

namespace game {
class CanMagnet;
}

namespace tools::plans {

// Lowers the magnet onto the load until it holds, and lifts it clear.
void pickUp(Pilot& pilot, const game::CanMagnet& load);

}  // namespace tools::plans
