/*
 * Plays the magnet variant of the escape missions. The base class counts the cars and calls end()
 * when enough are done; here that does not win at once, but rates the count and sends the player
 * to land on the pad.
 */
#include "game/missions/no_escape/no_escape_magnet.h"

#include "game/core/pads/clignote.h"
#include "game/core/state/config.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void NoEscapeMagnet::onCreate() {
    // The base call fills partners, which the lines below use.
    NoEscapeMission::onCreate();
    partners.playerMove->myEscapeMagnet = *this;
    partners.myWarn = findOn<Clignote>("EndMissionCopter");
    myBeacon->setActive(false);
}

void NoEscapeMagnet::beforeFirstFrame() {
    partners.myWrite->ecrireTopLeft(localised("msg_grab_magnet"), Write::inWhite, false);
    partners.showHelp("magnet_gangsters", 0, helpSeconds);
}

void NoEscapeMagnet::SecondBT() {
    myRockets->DettachObj();
}

void NoEscapeMagnet::end() {
    constexpr float hintSeconds = 7;
    // With no car stopped there is nothing to rate, so no landing is asked for.
    if (Config::currentScore == 0) return partners.lose(localised("opponents_escape"));
    rateByCount();
    myBeacon->setActive(true);
    // The arrow goes to the beacon over the pad.
    const std::string landThere = localised("msg_land_pad");
    partners.myWrite->ecrireTopLeft(landThere, Write::inGreen, true);
    partners.myWrite->InstructionMsg(landThere, hintSeconds, 0.5f);
    partners.myWarn->setWarning(true);
}

}  // namespace game
