/*
 * Runs one bird as a two-level state machine: AnimStep says ground or air, and IdleStep the stage
 * within it. On the ground the step runs the calls and fidgets and measures the distance to the
 * helicopter. startle() switches to flight, after which advanceFlight() picks the stage, steer()
 * turns and moveOn() moves. toGoal_ is refreshed in steer(), so the stage tests read the distance
 * of the previous step.
 */
#include "game/missions/herding/bird_ext_one.h"

#include "engine/render/animation/animator.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/missions/herding/bird_ext.h"

namespace game {
namespace {

// In seconds.
constexpr float callDue = 6, restAfterCall = 2;
constexpr float standingTime = 6.1f, fidgetingTime = 0.5f;
constexpr float takeOffTime = 0.6f;

constexpr float flyingSpeed = 35, takeOffClimb = 3;
constexpr float approachDistance = 6, touchdownDistance = 1;
constexpr float bankRate = 70, steepestSettledBank = 30, bankSlack = 10;

}  // namespace

void BirdExtOne::beforeFirstFrame() {
    myMission = findOn<BirdExt>("Mission");
    myHeli = findObject("Player");
    animator_ = object().get<Animator>();
    voice_ = object().get<SoundSource>();
    defaultPanLevel = voice_->spatialBlend;
    myCount = static_cast<float>(ID);
    // Birds are staggered by ID: bird 0 starts at 2 and first calls after 4 seconds, bird 1 starts
    // at 4 and calls after 2.
    myCounter = 2 * myCount + 2;
    animator_->play("idle1", myCount);
}

void BirdExtOne::onStep() {
    myCount += stepTime;
    if (AnimStep == inFlight) return advanceFlight();
    call();
    fidget();
    if (distance(myHeli->position(), object().position()) < MinDistance) startle();
}

void BirdExtOne::call() {
    myCounter += stepTime;
    if (!isPlaying() || myCounter <= callDue) return;
    // Starting below zero makes the gap between calls 8 seconds: 2 up to zero and 6 more.
    myCounter = -restAfterCall;
    // startle() leaves the blend at 0.5, so it is put back before a call.
    voice_->spatialBlend = defaultPanLevel;
    voice_->play(rulesRandom().oneOf(birdSound));
}

void BirdExtOne::fidget() {
    if (IdleStep == fidgeting && myCount > fidgetingTime) {
        enter(standing, "idle1");
    } else if (IdleStep == standing && myCount > standingTime) {
        enter(fidgeting, OrrinUtils::nbRandomIf() ? "idle3" : "idle2");
    }
}

void BirdExtOne::startle() {
    // A bird that has already gone once skips the first point, and isOut keeps it from being
    // counted again.
    headFor(isOut ? *verylastCHECK : *firstCHECK);
    AnimStep = inFlight;
    enter(takingOff, "goToFly");
    myCounter = 0;
    voice_->spatialBlend = 0.5f;
    voice_->play(flySound);
    if (isOut) return;
    isOut = true;
    myMission->OneMore();
}

void BirdExtOne::enter(int stage, const char* clip) {
    IdleStep = stage;
    myCount = 0;
    animator_->crossFade(clip);
}

void BirdExtOne::headFor(const Object& target) {
    currentGoal = target.position();
    hauteurOK = false;
}

void BirdExtOne::advanceFlight() {
    vitesseZ = flyingSpeed * (IdleStep == takingOff ? clamp01(myCount / takeOffTime) : 1);
    if (IdleStep == takingOff) {
        if (myCount > takeOffTime) enter(flying, "fly");
    } else if (IdleStep == flying && toGoal_.distanceXZ < approachDistance) {
        // currentGoal is a copy of the point's position, so this equality tells the two legs apart
        // only while firstCHECK stays where it was.
        currentGoal == firstCHECK->position() ? headFor(*verylastCHECK) : enter(landing, "landing");
    } else if (IdleStep == landing && toGoal_.distanceXZ < touchdownDistance) {
        object().setRotation(fromHeading(object().heading()));
        AnimStep = onGround;
        return enter(standing, "idle1");
    }
    steer();
    moveOn();
}

void BirdExtOne::steer() {
    Vec3 angles = object().angles();
    toGoal_.calculParam(object().position(), currentGoal, angles.y);
    const float bearing = toGoal_.angleXZ, bank = OrrinUtils::Angle180(angles.z);
    angles.y += sign(bearing) * RotateY * stepTime;
    // The bank aims at minus the bearing. For a bearing of 20 a level bird rolls at bankRate until
    // it is within 10 degrees of that, at -10, then takes -20 at once.
    angles.z = std::abs(bank + bearing) > bankSlack
                   ? bank - sign(bearing) * bankRate * stepTime
                   : clamp(-bearing, -steepestSettledBank, steepestSettledBank);
    object().setAngles(angles);
}

void BirdExtOne::moveOn() {
    Vec3 position =
        object().position() + directionOfHeading(object().heading()) * vitesseZ * stepTime;
    if (IdleStep == takingOff) {
        position.y += takeOffClimb * stepTime;
    } else if (!hauteurOK) {
        position.y = moveToward(position.y, currentGoal.y, HauteurY * stepTime);
        hauteurOK = nearlyEqual(position.y, currentGoal.y);
    }
    object().setPosition(position);
}

}  // namespace game
