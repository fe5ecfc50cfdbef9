/*
 * Counts collected stars in the score, which beforeFirstFrame() clears, and has the mission rated
 * by that count at the end.
 */
#include "game/missions/star_courses/star_courses.h"

#include "game/core/flow/shared_sounds.h"
#include "game/core/state/config.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void StarCourse::beforeFirstFrame() {
    clearScore();
    findOn<Write>("Main Camera")->ecrireTopLeft(objective_, Write::inWhite, true);
}

void StarCourse::getStar() {
    playOwnSound(*this);
    ++Config::currentScore;
}

void StarCourse::MissionOK() {
    rateByCount();
}

void ParcoursMain::onCreate() {
    if (ActiveThisone) ActiveThisone->setActive(true);
}

void convoyStar::onTriggerBegin(Collider& other) {
    // Touching this star removes it without adding to the score here.
    if (isPlayer(other)) object().destroy();
}

}  // namespace game
