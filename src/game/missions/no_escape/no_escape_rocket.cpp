/*
 * Runs the hunt for one tank with rockets. During play the frame aims, checks the tank's health
 * and counts the time; wreckTank() stores the time as the score and goes to end(), where
 * isFinnished stops the frame work. NoEscapeOne, on a car with an AIMain, answers a rocket's hit
 * by throwing the car and destroying it.
 */
#include "game/missions/no_escape/no_escape_rocket.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/ui/widgets/displays.h"
#include "game/ai/driving/car_ai_control_vanto.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/equipment/rocket.h"
#include "game/helicopter/equipment/weapon_system.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {

void NoEscapeRocket::onCreate() {
    NoEscapeMission::onCreate();
    healthPunzer = 100;
    watchBeacon(partners);
    partners.playerMove->myEscapeRocket = *this;
}

void NoEscapeRocket::beforeFirstFrame() {
    partners.showObjective("msg_destroy_target");
    partners.showHelp("destroy_tank", 0, helpSeconds);
}

void NoEscapeRocket::SecondBT() {
    myRockets->Launch();
}

// The rules wait outside play, when the mission manager would refuse the win that they may bring.
void NoEscapeRocket::onFrame() {
    if (isFinnished) return;
    showMarker();
    if (!isPlaying()) return;
    aim();
    if (healthPunzer <= 0) wreckTank();
    countTime();
}

void NoEscapeRocket::aim() {
    measureDistance();
    const bool locked = distance < autoRocketDist;
    // Out of range the target is cleared, so a lock does not outlast the approach that gave it.
    myRockets->currentTarget = locked ? target : nullptr;
    targetUI->get<PictureWidget>()->picture = locked ? sprite2 : sprite1;
    crossHair->setActive(!locked);
    distanceText->text = locked ? "" : distanceInMetres();
}

void NoEscapeRocket::wreckTank() {
    // The last hit may take health below zero, so it is levelled to 0.
    healthPunzer = 0;
    Config::currentScore = mytime;
    audioOk->playAfter(1);
    aicar->driving = false;
    DestroyFire->setActive(true);
    end();
}

void NoEscapeRocket::end() {
    isFinnished = true;
    // onFrame() no longer updates the marker and crosshair after this, so they are taken away
    // here.
    removeMarker();
    crossHair->setActive(false);
    endByTime(partners, localised("outrun"));
}

void NoEscapeOne::onContactBegin(const Contact& contact) {
    using namespace OrrinUtils;
    const Ref<AIMain> myAi = object().get<AIMain>();
    if (!isRocket(contact.other) || myAi->isFinnish) return;
    const int side = nbRandomSens();
    Body& body = *object().get<Body>();
    // side sets the sign of both the sideways speed and the roll, so the two stay matched; at 1
    // they are 40 and 10.
    body.changeVelocity({side * 40, 20, nbRandomSens3() * 10}, Axes::own);
    body.changeSpin({0, nbRandomSens() * 10, side * 10}, Axes::own);
    myAi->CarDestroy();
    isDead = true;
}

}  // namespace game
