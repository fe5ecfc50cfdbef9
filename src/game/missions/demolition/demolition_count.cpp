/*
 * Counts the objects that the player's helicopter touches: each DemolitionOne reports to the
 * DemolitionCount on "Mission", whose score is rated when MissionOK is called.
 */
#include "game/missions/demolition/demolition_count.h"

#include <utility>

#include "game/core/flow/shared_sounds.h"
#include "game/core/state/config.h"
#include "game/core/state/is_player.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void DemolitionCount::beforeFirstFrame() {
    partners = MissionPartners::find();
    Config::currentScore = 0;
    partners.myWrite->ecrireTopLeft(Msg1, Write::inWhite, true);
}

void DemolitionCount::touchObject() {
    ++Config::currentScore;
}

void DemolitionCount::MissionOK() {
    isFinnished = true;
    // The rating has to come before the win, which passes on Config::winNbStar.
    rateByCount();
    partners.win(Config::winNbStar);
}

void DemolitionOne::onTriggerBegin(Collider& other) {
    // The player test comes first, so that another collider does not use up the object's single
    // count.
    if (!isPlayer(other) || std::exchange(isDead, true)) return;
    findOn<DemolitionCount>("Mission")->touchObject();
    playOwnSound(*this);
    if (balloonExplode)
        instantiate(balloonExplode, {object().position() + worldUp, object().rotation()});
}

}  // namespace game
