/*
 * Keeps two counts for missions with fleeing cars and calls end() when enough cars are done.
 * isOUT() counts a car as stopped and goes on to finishOK(), which on its own counts it only as
 * done. NoescapeMain then ends at once, with a loss or a rated win.
 */
#include "game/missions/no_escape/no_escape_mission.h"

#include "engine/audio/sound_source.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void NoEscapeMission::onCreate() {
    partners = MissionPartners::find();
    clearScore();
}

void NoEscapeMission::isOUT(bool playMusic) {
    if (!isInGame()) return;
    ++Config::currentScore;
    if (audioOk) audioOk->playAfter(1);
    if (playMusic) playOwnSound(*this);
    finishOK();
}

void NoEscapeMission::finishOK() {
    // With opt2 at 5, three cars stopped and two gone give currentScore 3 and currentScore2 5,
    // which ends it.
    if (isInGame() && ++Config::currentScore2 >= Config::currentMISSION->opt2) end();
}

void NoescapeMain::beforeFirstFrame() {
    partners.myWrite->ecrireTopLeft(Config::currentMISSION->opt3 == 1
                                        ? "Crash all the gangsters !"
                                        : "Push the opponents off the bridge !",
                                    Write::inWhite, false);
}

void NoescapeMain::end() {
    if (Config::currentScore == 0) return partners.lose("All opponents are escaped...");
    rateByCount();
    partners.win(Config::winNbStar);
}

}  // namespace game
