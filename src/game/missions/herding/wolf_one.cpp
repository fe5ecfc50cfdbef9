/*
 * Moves one animal along a linked chain of WolfCheck nodes. GoNextCheck() sets it running,
 * onStep() then moves it until the current node is near enough, and reachNode() either picks the
 * next node or, at the end of the chain, reports the animal gone. Touching the player ends it
 * early through the same count. isOut closes both ways, so an animal reports to the mission once.
 */
#include "game/missions/herding/wolf_one.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/render/animation/animator.h"
#include "engine/scene/clock.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/param2_point.h"
#include "game/missions/herding/bird_ext.h"

namespace game {
namespace {

constexpr float threatSeconds = 0.7f;
constexpr float sheepRunSpeed = 0.11f, sheepWalkSpeed = 0.05f;

// A step closes one part in this many of the distance and of the bearing, up to the limits.
constexpr float easing = 45;
constexpr float pickUpRate = 6;

const char* idleClip() {
    return herdsWolves() ? "idleLookAround" : "idle1";
}

}  // namespace

void WolfOne::onCreate() {
    myMission = findOn<BirdExt>("Mission");
    animator_ = object().get<Animator>();
    animator_->play(idleClip());
    currentCheck = firstCheck;
}

void WolfOne::GoNextCheck() {
    // Pushes during a run are dropped before check is raised, so only the first accepted push
    // makes a sheep run; later ones make it walk.
    if (stepAnim == running) return;
    const bool runs = ++check == 1 || herdsWolves();
    isAlmostOut = true;
    stepAnim = running;
    currentSpeedMove = 0;
    animator_->crossFade(runs ? "run" : "walk");
    if (!herdsWolves()) MAXSPEED = runs ? sheepRunSpeed : sheepWalkSpeed;
    if (herdsStubbornSheep()) playOwnSound(*this);
}

void WolfOne::Attack() {
    if (stepAnim != idle) return;
    countTime = 0;
    stepAnim = threatening;
    animator_->crossFade(herdsWolves() ? "standBite" : "idle1");
    if (herdsWolves()) playOwnSound(*this);
}

void WolfOne::onStep() {
    if (!isInGame() || isOut) return;
    if (stepAnim == threatening) {
        countTime += stepTime;
        if (countTime >= threatSeconds) rest();
    } else if (stepAnim == running && moveTowardNode() < currentCheck->minDistanceOK) {
        reachNode();
    }
}

float WolfOne::moveTowardNode() {
    Param2Point node;
    node.calculParam(object().position(), currentCheck->object().position(), object().heading());
    // With MAXSPEED at 0.1 the limit holds beyond 4.5 metres (45 times 0.1), and the lerp closes
    // the gap to it gradually.
    currentSpeedMove =
        lerp(currentSpeedMove, std::min(node.distanceXZ / easing, MAXSPEED), stepTime * pickUpRate);
    object().moveBy(object().forward() * currentSpeedMove);
    object().turnBy({0, clamp(node.angleXZ / easing, -MAXTURN, MAXTURN), 0});
    return node.distanceXZ;
}

void WolfOne::reachNode() {
    if (!currentCheck->nextId) {
        isOut = true;
        myMission->OneMore();
        object().get<Body>()->setKinematic(true);
        return rest();
    }
    currentCheck = currentCheck->nextId;
    // Other animals stay in the running state and go straight on to the next node; stubborn sheep
    // rest until pushed again.
    if (!herdsStubbornSheep()) return;
    isAlmostOut = false;
    rest();
}

void WolfOne::rest() {
    stepAnim = idle;
    animator_->crossFade(idleClip());
}

void WolfOne::onContactBegin(const Contact& contact) {
    if (!isPlayer(contact.other) || !isInGame() || isOut) return;
    myMission->TouchObject();
    isOut = true;
    myMission->OneMore();
    animator_->clip("death").speed = 2;
    animator_->crossFade("death");
    object().get<Body>()->lockTilt(true);
}

}  // namespace game
