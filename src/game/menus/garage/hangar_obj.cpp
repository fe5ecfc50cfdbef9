/*
 * Watches the hangar's trigger and starts the move to the garage when the player's helicopter
 * stands on the ground there in free flight.
 */
#include "game/menus/garage/hangar_obj.h"

#include "engine/render/effects/particle_emitter.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

void HangarObj::onCreate() {
    myCar = findOn<HelicopterController>("Player");
    manageMission = object().findAbove<ManageMission>();
}

void HangarObj::onTriggerStay(Collider& other) {
    // The trigger reports repeatedly while something is inside, so isGoingOn lets the launch
    // happen once.
    if (!isPlaying() || isGoingOn) return;
    isGoingOn = isPlayer(other) && myCar->IsOnGround && isInFreeFlight();
    myCar->ForceStopEngine = !isGoingOn;
    if (!isGoingOn) return;
    emit1->emitting = false;
    manageMission->PreLaunchGarage();
}

}  // namespace game
