/*
 * Shows a mission's title and rating on its pad and hands the pad to the manager on a landing.
 * Enabling the pad frees it and redraws its stars. After a launch isGoingOn blocks another until
 * the helicopter has left or the pad is enabled again.
 */
#include "game/core/pads/start_mission.h"

#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/widgets/world_text.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {

void StartMission::onCreate() {
    manageMission = object().findAbove<ManageMission>();
    myCar = findOn<HelicopterController>("Player");
    // The catalogue position counts from zero, so position 4 shows as mission 5, and later lookups
    // subtract the one again.
    nbMission = OrrinUtils::MissionGetPosFromId(ID) + 1;
    Text->setText(localised("level_titles", nbMission - 1));
}

void StartMission::onEnable() {
    becomeFree();
    nbStar = manageMission->tabStar.at(nbMission - 1);
    int mark = 0;
    for (const Ref<MeshView>& star : {Star1, Star2, Star3}) {
        // With a rating of 2, marks 1 and 2 get the lit material and mark 3 the unlit one.
        star->setMaterial(++mark <= nbStar ? manageMission->StarOn : manageMission->StarOff);
    }
}

void StartMission::onTriggerBegin(Collider& other) {
    if (isPlayer(other)) ++nbEnter;
}

void StartMission::onTriggerStay(Collider& other) {
    if (!isPlaying() || isGoingOn) return;
    myCar->ForceStopEngine = true;
    if (!isPlayer(other) || !myCar->IsOnGround || !isInFreeFlight()) return;
    emit1->emitting = false;
    manageMission->PreLaunchMission(*this);
    isGoingOn = true;
    myCar->ForceStopEngine = false;
}

void StartMission::onTriggerEnd(Collider& other) {
    // The helicopter may have several colliders: with two inside, the pad becomes free when the
    // second leaves.
    if (isPlayer(other) && --nbEnter <= 0) becomeFree();
}

void StartMission::becomeFree() {
    nbEnter = 0;
    emit1->emitting = true;
    isGoingOn = false;
}

}  // namespace game
