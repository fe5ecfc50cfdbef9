/*
 * Takes the car in each frame through a chain of gates: not finished, allowed to drive, start
 * delay over. Past them it steers for vGoal, then tests for being stuck before it tests the
 * checkpoint, so a car that has stood too long is caught even within reach of its goal. Escapes,
 * wrecks and outside stops all end in ForceFinnish(), whose flag closes the first gate. The
 * referee, if one was found, hears of an escape or a wreck.
 */
#include "game/ai/mission_cars/ai_main.h"

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"

namespace game {
namespace {

constexpr int escapeTypes[] = {Config::typeNoEscape, Config::typeNoEscapeRocket,
                               Config::typeNoEscapeMagnet};

constexpr float crawlingSpeed = 1;
constexpr float caughtAfter = 4;
constexpr float burstHeight = 2;

}  // namespace

void AIMain::onCreate() {
    myAIMove = object().get<AIMoveToPoint>();
    body_ = object().get<Body>();
}

void AIMain::beforeFirstFrame() {
    myPlayer = findObject("Player");
    findReferee();
    headFor(*firstCheck);
}

void AIMain::findReferee() {
    const Ref<Object> mission = findObject("Mission");
    if (!mission || std::ranges::count(escapeTypes, currentMissionType()) == 0) return;
    for (const auto& component : mission->components()) {
        referee_ = dynamic_cast<EscapeReferee*>(component.get());
        if (!referee_) continue;
        script_ = *component;
        return;
    }
}

void AIMain::onFrame() {
    if (isFinnish || !mayDrive()) return;
    releaseBody();
    if (waitsToBegin()) return;
    if (waitBeginDist > 0) {
        AnglePlayer = angleBetween(flat(myPlayer->forward()),
                                   flat(object().position() - myPlayer->position()));
    }
    const float left = myAIMove->go(vGoal);
    if (isStuck()) return CarDestroy();
    if (left < currentCheck->minDistanceOK) passCheckpoint();
}

bool AIMain::mayDrive() const {
    return !WaitPlayerStart || isInGame() || hasFailed() || Config::Step == Config::stepWinMission;
}

void AIMain::releaseBody() {
    if (onceKinematic || !body_->isKinematic()) return;
    onceKinematic = true;
    body_->setKinematic(false);
}

bool AIMain::waitsToBegin() {
    // The equality can be relied on because the count is cut to exactly waitBegin; with a wait of
    // 0 it holds from the start.
    if (countBegin == waitBegin || !isInGame()) return false;
    countBegin = std::min(countBegin + frameTime(), waitBegin);
    return countBegin < waitBegin;
}

bool AIMain::isStuck() {
    Speed = dot(body_->velocity(), object().forward());
    // Speed is signed along the nose, so reversing or sliding sideways counts as standing. Stops
    // of 1.5 and 2.6 seconds add up to 4.1 and end the run.
    if (Speed < crawlingSpeed) countArreter += frameTime();
    return countArreter > caughtAfter;
}

void AIMain::headFor(AIChecks& check) {
    currentCheck = check;
    vGoal = check.getGoal(modeCourse, object().position());
}

void AIMain::passCheckpoint() {
    if (currentCheck->nextId) return headFor(*currentCheck->nextId);
    ForceFinnish();
    if (script_) referee_->finishOK();
}

void AIMain::onTriggerBegin(Collider& other) {
    const bool fatal =
        other.layer() == layers::water || (canExplose && other.layer() == layers::obstacle);
    if (fatal && isPlaying()) CarDestroy();
}

void AIMain::CarDestroy() {
    if (isFinnish) return;
    inOUT = true;
    ForceFinnish();
    if (script_) referee_->isOUT(true);
    if (balloonExplode)
        instantiate(balloonExplode,
                    {object().position() + worldUp * burstHeight, object().rotation()});
}

void AIMain::ForceFinnish() {
    isFinnish = true;
    myAIMove->Stop();
}

void AIMain::passGoal() {
    // With opt1 at 3, three passes take nbTour from -1 to 2 and the fourth sets isGoal, so the
    // first pass only starts the first lap.
    if (nbTour >= Config::currentMISSION->opt1 - 1) isGoal = true;
    ++nbTour;
}

}  // namespace game
