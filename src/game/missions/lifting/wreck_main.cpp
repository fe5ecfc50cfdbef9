/*
 * Guides the player from the load to the yard, in two legs that AttachCar() divides. Before the
 * pick-up the objective names the load; afterwards the objective and the beacon give the
 * destination. The slow zones drive slowFlight_, and the inherited count of deliveries leads to
 * missionPREOK().
 */
#include "game/missions/lifting/wreck_main.h"

#include <utility>

#include "game/helicopter/controls/player_move_copter2.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

enum HelpLine { opening, atTheLoad, pickedUp, atTheYard };

}  // namespace

void WreckMain::onCreate() {
    LiftingMission::onCreate();
    partners.playerMove->myWreckMain = *this;
}

void WreckMain::beforeFirstFrame() {
    slowFlight_.watch(*partners.myHeli);
    clearScore();
    partners.showObjective(tankDeliver ? "msg_go_tank" : "msg_go_wreck");
    partners.showHelp(helpTopic(), opening);
    intro.begin(partners, shotOf(allChildren.front()->object(), introSeconds), myBeacon);
}

void WreckMain::AttachCar() {
    // Only the first pick-up changes the leg; grabbing a dropped load again does nothing here.
    if (!std::exchange(onceGrab, false)) return;
    showHint(helpLine(helpTopic(), pickedUp));
    partners.showObjective(tankDeliver ? "msg_go_army_base" : "msg_go_wreck_yard");
    myBeacon->setPosition(beaconPos2->position());
    partners.myWrite->changeBeacon(myBeacon);
    SlowModeGrab->setActive(false);
    // The zone has just been switched off, so slow flight is ended here without waiting for the
    // helicopter to leave it.
    ExitSlowMode();
}

void WreckMain::EnterSlowMode(int id) {
    if (!isFinnished && slowFlight_.enter())
        showHint(helpLine(helpTopic(), id == pickUpZone ? atTheLoad : atTheYard));
}

void WreckMain::ExitSlowMode() {
    if (!isFinnished) slowFlight_.leave();
}

void WreckMain::missionPREOK() {
    myBeacon->setActive(false);
    LiftingMission::missionPREOK();
}

void WreckMain::MissionOK() {
    LiftingMission::MissionOK();
    requestPlaceAfterWin(ForcePosHeli);
}

}  // namespace game
