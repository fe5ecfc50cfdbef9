/*
 * Moves a stranded person through their states, one handler a frame. They idle and wave until
 * RescueHeli calls GoLadder(), then walk to the ladder, turn to it and climb, and report back
 * through SafeInCopter(). OutCopter() later sets them down beside the helicopter to walk off. A
 * touch by the player before they set off leads to Death() and, after a delay, to the loss of the
 * mission.
 */
#include "game/missions/rescue/man_brain.h"

#include "engine/audio/sound_source.h"
#include "engine/render/animation/animator.h"
#include "engine/scene/clock.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/core/utilities/param2_point.h"
#include "game/helicopter/equipment/hanging_gear.h"
#include "game/missions/rescue/rescue_heli.h"

namespace game {
namespace {

constexpr float shortestIdle = 3, wavingSeconds = 2.5f, dyingSeconds = 1;

constexpr float behindTheLadder = 0.45f;
constexpr float atTheLadder = 0.2f;
constexpr float facingTheLadder = 4;  // degrees
constexpr float turnToLadderRate = 7;
constexpr float climbSpeed = 0.55f;
constexpr float belowTheDoor = 2;

constexpr float degreesForFullTurn = 35;
constexpr float slowestPace = 0.6f;
constexpr float paceChangeRate = 4;

// From the helicopter.
constexpr Vec3 doorStep{1.5f, -0.8f, 0};
constexpr float headingOnLeaving = 130;
constexpr float safeDistance = 10;

}  // namespace

void StrandedPerson::onCreate() {
    myMission = object().findAbove<RescueHeli>();
    myAnim = object().get<Animator>();
    myHeli = findObject("Player");
    ladderCheck = findObject(attachPointName);
}

void StrandedPerson::enter(State state, const char* clip, float animationSpeed, float fade) {
    stepAnim = state;
    countTime = 0;
    myAnim->speed = animationSpeed;
    myAnim->crossFade(clip, fade);
}

void StrandedPerson::onFrame() {
    // Worked out afresh in each frame, so that walking and climbing follow the ladder if it moves.
    vGoal = ladderCheck->position() - ladderCheck->forward() * behindTheLadder;
    switch (stepAnim) {
        case idle:
        case waving:
            return waitForHelp();
        case walkingToLadder:
            return approachLadder();
        case turningToLadder:
            return turnToLadder();
        case climbing:
            return climb();
        case walkingAway:
            if (walkToward(myHeli->position() + myHeli->right() * safeDistance) < 1)
                enter(standing, "idle3");
            return;
        default:
            return;
    }
}

void StrandedPerson::waitForHelp() {
    countTime += frameTime();
    // countTime starts at 2 and nbRandom at 1, so the first wave comes after about 2 seconds (3 +
    // 1 - 2). Later idles start from 0 with a new random extra.
    if (stepAnim == idle && countTime > shortestIdle + nbRandom) {
        enter(waving, "waving");
        playOwnSound(*this);
    } else if (stepAnim == waving && countTime >= wavingSeconds) {
        enter(idle, "idle3");
        nbRandom = static_cast<float>(OrrinUtils::nbRandom(3));
    }
}

void StrandedPerson::GoLadder() {
    if (stepAnim == dead) return;
    // Without its collider the person can no longer be hit, so the helicopter cannot kill them on
    // the way to the ladder or on it. The collider is there to destroy once, which fits the single
    // call that RescueHeli's once flag allows.
    object().get<Collider>()->destroy();
    enter(walkingToLadder, "walking", coefSpeedWalk, 0.1f);
    currentSpeedMove = currentSpeedTurn = 0;
}

void StrandedPerson::approachLadder() {
    if (walkToward(vGoal) >= atTheLadder) return;
    // Set directly rather than through enter(), so the walking clip goes on, slowed down, while
    // they turn.
    stepAnim = turningToLadder;
    myAnim->speed = 0.2f;
}

void StrandedPerson::turnToLadder() {
    const float heading =
        lerpAngle(object().heading(), ladderCheck->heading(), frameTime() * turnToLadderRate);
    object().setRotation(fromHeading(heading));
    if (std::abs(angleDifference(heading, ladderCheck->heading())) >= facingTheLadder) return;
    enter(climbing, "climbing", coefSpeedClimb);
    // Starting from their present height keeps them from jumping when the climb begins. It is
    // negative below vGoal.
    currentY = object().position().y - vGoal.y;
}

void StrandedPerson::climb() {
    // The rate is 0.55 * 1.8 = 0.99 a second with the default coefficient. From 12 below vGoal
    // they climb 10, to 2 below it, in about 10 seconds.
    currentY += frameTime() * climbSpeed * coefSpeedClimb;
    object().setPosition(vGoal + worldUp * currentY);
    if (currentY < -belowTheDoor) return;
    myMission->SafeInCopter();
    stepAnim = aboard;
    // Only the body is hidden; the script must live on for OutCopter().
    HidePerso->setActive(false);
}

void StrandedPerson::OutCopter() {
    stepAnim = walkingAway;
    HidePerso->setActive(true);
    myAnim->play("walking");
    object().place(myHeli->pose().toWorld(doorStep),
                   fromAngles(myHeli->angles() + worldUp * headingOnLeaving));
}

// Steers and steps once, easing turn and pace toward their targets. The distance returned was
// measured before the step. The pace never aims below slowestPace, so the person does not stop by
// themselves: the caller has to change the state on arrival.
float StrandedPerson::walkToward(Vec3 goal) {
    Param2Point way;
    way.calculParam(object().position(), goal, object().heading());
    const float change = frameTime() * paceChangeRate;
    currentSpeedTurn =
        lerp(currentSpeedTurn, clamp(way.angleXZ / degreesForFullTurn, -1, 1), change);
    // Full pace is asked for from 2 away; at 1.5 it is 0.75, and from 1.2 inward it stays at 0.6.
    currentSpeedMove = lerp(currentSpeedMove, clamp(way.distanceXZ / 2, slowestPace, 1), change);
    myAnim->speed = clamp01(currentSpeedMove * 1.2f);

    const float heading = object().heading() + currentSpeedTurn * frameTime() * MAXTURN;
    const float stride = currentSpeedMove * frameTime() * MAXSPEED * coefSpeedWalk;
    object().place(object().position() + directionOfHeading(heading) * stride,
                   fromHeading(heading));
    return way.distanceXZ;
}

void StrandedPerson::onTriggerBegin(Collider& other) {
    if (isPlayer(other) && stepAnim != dead) Death();
}

void StrandedPerson::Death() {
    enter(dead, "death", 1, dyingSeconds);
    audioDeath->play();
    // The loss waits as long as the fade into the death clip takes.
    callLater("TellManDeath", dyingSeconds, [this] { TellManDeath(); });
}

void StrandedPerson::TellManDeath() {
    myMission->DeathMan();
}

}  // namespace game
