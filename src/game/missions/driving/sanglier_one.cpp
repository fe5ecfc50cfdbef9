/*
 * Plays one boar through idling, a single run and perhaps death. Each step shows or hides the mesh
 * by distance, sets the boar off if the player is near, then moves and turns it. A hit by the
 * player during play is reported to SanglierMain, and ends the movement for good.
 */
#include "game/missions/driving/sanglier_one.h"

#include "engine/physics/contact.h"
#include "engine/render/animation/animator.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/missions/driving/sanglier_main.h"

namespace game {

void SanglierOne::onCreate() {
    myMission = findOn<SanglierMain>("Mission");
    player = findObject("Player");
    myAnim = object().get<Animator>();
    myAnim->play("idle1", static_cast<float>(ID));
    myRenderer = object().findBelow<MeshView>();
    myRenderer->setEnabled(false);
}

void SanglierOne::onStep() {
    const float away = OrrinUtils::DistanceFast(object().position(), player->position());
    myRenderer->setEnabled(away < distActiveMesh);
    if (!isInGame()) return;
    if (away < ActiveDist && !isOnceActivate && !isDead) setOff();
    if (isActivate && moves()) move();
    // Tested again because move may just have ended the run. A boar with no move type covers no
    // distance, so it turns on the spot until it is hit.
    if (isActivate) turn();
}

void SanglierOne::setOff() {
    isActivate = isOnceActivate = true;
    if (moves()) myAnim->crossFade(typeMoveSlow ? "walk" : "run");
}

void SanglierOne::move() {
    vitesseXZ = clamp(vitesseXZ + accMove, -maxSpeed, maxSpeed);
    object().moveBy(object().forward() * vitesseXZ);
    distTotal += vitesseXZ;
    // The run ends on the first step past distMove: at 1 metre a step and a distance of 20, that
    // is step 21.
    if (distTotal <= distMove) return;
    isActivate = false;
    myAnim->crossFade("idle1");
}

void SanglierOne::turn() {
    if (typeTurnCircle) {
        object().turnBy({0, accRot, 0});
    } else if (typeTurnZigZag) {
        // The sine sets the turn made in each step, not the heading itself; with accRot at 0.1 a
        // full swing takes about 63 seconds.
        object().turnBy({0, std::sin(gameTime() * accRot) * aRot, 0});
    }
}

void SanglierOne::onContactBegin(const Contact& contact) {
    if (!isPlayer(contact.other) || !isInGame() || isDead) return;
    myMission->TouchObject();
    isActivate = false;
    isDead = true;
    myAnim->clip("death").speed = 2;
    myAnim->crossFade("death");
}

}  // namespace game
