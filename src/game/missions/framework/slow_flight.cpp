/*
 * Switches the helicopter between its noted top speed and the slow one; watch() must come before
 * enter() or leave().
 */
#include "game/missions/framework/slow_flight.h"

#include <utility>

#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

void SlowFlight::watch(HelicopterController& helicopter) {
    helicopter_ = helicopter;
    initSpeedHeli = helicopter.FORWARD_MAXSPEED;
}

bool SlowFlight::enter() {
    return change(true);
}

bool SlowFlight::leave() {
    return change(false);
}

bool SlowFlight::change(bool slow) {
    // Entering twice changes nothing the second time, so callers can act on the true result alone.
    if (std::exchange(SlowMode, slow) == slow) return false;
    helicopter_->FORWARD_MAXSPEED = slow ? slowSpeed : initSpeedHeli;
    helicopter_->ChangeAllMaxspeed();
    return true;
}

}  // namespace game
