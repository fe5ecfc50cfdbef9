/*
 * Lowers a fire's life while the helicopter's zone is inside its trigger and the mission is
 * pouring, and puts it out at 0.
 */
#include "game/missions/fire/canadair_fire.h"

#include "engine/scene/clock.h"
#include "game/core/flow/shared_sounds.h"

namespace game {

void CanadairFire::onCreate() {
    myMain = object().findAbove<CanadairMain>();
    colfire = object().findChild("ColFire");
}

void CanadairFire::onTriggerBegin(Collider& other) {
    if (other.object().layer == layers::actionZone && isLife > 0) isPlayerIn = true;
}

void CanadairFire::onTriggerEnd(Collider& other) {
    if (other.object().layer == layers::actionZone) isPlayerIn = false;
}

void CanadairFire::onFrame() {
    if (!isPlayerIn || isLife <= 0 || !myMain->isVidange) return;
    // At the default 2.6 seconds, 1.3 seconds of pouring leave 0.5, and a pause keeps that
    // progress.
    isLife -= frameTime() / timeToExtinguish;
    if (isLife <= 0) Extinguish();
}

void CanadairFire::Extinguish() {
    for (const Ref<Object>& part : {effect1, effect2, colfire}) part->setActive(false);
    playOwnSound(*myMain);
    // countFires() reads this flag to tell whether the helicopter is over a fire.
    isPlayerIn = false;
}

}  // namespace game
