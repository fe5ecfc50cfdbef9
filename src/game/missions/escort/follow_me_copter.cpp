/*
 * Flies the helicopter from node to node while judging how well the player keeps up. Each frame
 * measures the player's distance, moves toward currentPos and, once near enough, picks the next
 * node. Two flags divide the course: StopScoring freezes the largest distance and ends the loss
 * check while the flight goes on, and isFinnished leaves just the rotors to slow down.
 */
#include "game/missions/escort/follow_me_copter.h"

#include <utility>

#include "engine/scene/chance.h"
#include "game/ai/helicopter/ai_point_to_point_move.h"
#include "game/ai/helicopter/parcours_init.h"
#include "game/core/pads/clignote.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr std::string_view objectives = "level_help_message_chase_copter";
constexpr float graceSeconds = 3;
constexpr float engineVolume = 0.8f;
constexpr float idleRotorSpeed = 20;
constexpr Spring rotorRunDown{.smoothingTime = 1.8f};

}  // namespace

void FollowMeCopter::beforeFirstFrame() {
    begin();
    myPointToPointMove = object().get<AiPointToPointMove>();
    aiMove = object().get<AiMove>();
    engine_ = object().get<SoundSource>();
    engine_->volume = engineVolume;
    currentPos = findOn<ParcoursInit>("ParcoursPos1");
    partners.myWrite->ecrireTopLeft(localised(objectives, 0), Write::inWhite, true);
}

void FollowMeCopter::onFrame() {
    if (isFinnished) return slowRotors();
    if (delay.holdsBack() || !isInGame()) return;
    if (!std::exchange(once, true)) engine_->play();
    watchPlayer();
    const float left = myPointToPointMove->go(currentPos->object().position());
    if (left < currentPos->minDistanceOK) passNode();
}

void FollowMeCopter::watchPlayer() {
    measure(object());
    wait1sec += frameTime();
    // During the grace the distance is measured but can neither lose the mission nor raise the
    // maximum.
    if (StopScoring || wait1sec <= graceSeconds) return;
    if (isOutrun()) loseOutrun();
    score();
}

void FollowMeCopter::passNode() {
    const auto& choices = currentPos->nextId;
    if (choices.empty()) return shutDown();
    // A marked node ends the scoring just when it has a single successor.
    if (choices.size() == 1 && currentPos->isLastScoring) endScoring();
    currentPos = rulesRandom().oneOf(choices)->get<ParcoursInit>();
}

// The end pad waits, disarmed, for the rating: a landing before it would win with none.
void FollowMeCopter::endScoring() {
    // Must come with the rating, since a later score() could still raise maxDistance.
    StopScoring = true;
    partners.myWrite->ecrireTopLeft(localised(objectives, 1), Write::inWhite, false);
    rate();
    partners.myWarn->setWarning(true);
}

void FollowMeCopter::shutDown() {
    isFinnished = true;
    aiMove->AllStop();
    object().get<Body>()->setKinematic(true);
    engine_->volume = engineVolume;
    engine_->pitch = 1;
    // The stop clip is to sound once, unlike the running engine.
    engine_->loop = false;
    engine_->play(heliStop);
}

void FollowMeCopter::slowRotors() {
    float& main = aiMove->rotatePale1->rotationSpeed;
    float& tail = aiMove->rotatePale2->rotationSpeed;
    // One spring eases both speeds, packed as x and y, toward 20 rather than to a halt.
    const Vec3 eased = springToward({main, tail, 0}, {idleRotorSpeed, idleRotorSpeed, 0},
                                    rotorSlowing_, rotorRunDown, frameTime());
    main = eased.x;
    tail = eased.y;
}

}  // namespace game
