/*
 * Winds a chain of segments in and out. The orders only set a target speed; onStep eases the real
 * speed towards it, and its sign picks lower or raise. These move ladderOneLength, and add or
 * remove the top segment when it passes either end of its range. The top is placed after that, so
 * it follows the helicopter in the same step.
 */
#include "game/helicopter/equipment/ladder.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/scene/clock.h"
#include "game/helicopter/equipment/hanging_gear.h"

namespace game {
namespace {

constexpr float winchVolume = 0.7f;

}  // namespace

void Ladder::beforeFirstFrame() {
    // Must come before addSegment, which places the new segment at Target.
    Target = findObject(attachPointName);
    object().get<SoundSource>()->volume = winchVolume;
    addSegment();
}

void Ladder::ExtandRope() {
    isLadderReady = count() >= MaxLadders - 1;
    // Reversed this near the end, it would otherwise go on winding in while said to be down.
    setTargetSpeed(isLadderReady ? 0 : MaxSpeed);
}

void Ladder::RetractRope() {
    isLadderReady = count() <= 1;
    if (!isLadderReady) setTargetSpeed(-MaxSpeed);
}

void Ladder::StopRope() {
    isLadderReady = false;
    setTargetSpeed(0);
}

void Ladder::setTargetSpeed(float speed) {
    // An order that changes nothing returns here, so the winch clip isn't restarted.
    if (std::exchange(targetSpeed, speed) == speed) return;
    SoundSource& winch = *object().get<SoundSource>();
    winch.loop = speed != 0;
    winch.play(winch.loop ? treuilDebut : treuilFin);
}

void Ladder::onStep() {
    ladderSpeed = lerp(ladderSpeed, targetSpeed, stepTime * AccSpeed);
    if (ladderSpeed > 0) lower();
    if (ladderSpeed < 0) raise();
    ladderRoot().place(Target->position() - worldUp * ladderOneLength, Target->rotation());
}

// It eases off one segment early, and pays the last one out as it slows.
void Ladder::lower() {
    if (count() >= MaxLadders) return halt();
    if (count() == MaxLadders - 1 && targetSpeed >= 0) {
        setTargetSpeed(0);
        isLadderReady = true;
    }
    ladderOneLength += ladderSpeed;
    // At full speed, 0.01 a step, a segment of 0.45 takes about 45 steps to come out.
    if (ladderOneLength > HeightLadder) addSegment();
}

void Ladder::raise() {
    ladderOneLength += ladderSpeed;
    if (ladderOneLength >= 0) return;
    if (count() > 1) return removeSegment();
    ladderOneLength = 0;
    halt();
}

// An order to go the other way stands.
void Ladder::halt() {
    if (targetSpeed * ladderSpeed >= 0) setTargetSpeed(0);
    ladderSpeed = 0;
}

void Ladder::addSegment() {
    Object& segment =
        instantiate(LadderRigged, {Target->position(), Target->rotation(), &object()});
    if (!allLadder.empty()) {
        Object& below = ladderRoot();
        // The old top is put one whole segment below the new one before they are joined, so that
        // the hinge closes without a gap. Only then is it freed to swing.
        below.place(Target->position() - Target->up() * HeightLadder, Target->rotation());
        below.get<Joint>()->connect(segment.get<Body>());
        below.get<Body>()->setKinematic(false);
    }
    allLadder.push_back(segment);
    ladderOneLength = 0;
}

// Needs a second segment below to become the top. That one is already out whole, so the length
// restarts at HeightLadder: 0.005 less a step of 0.01 falls below zero, and winding goes on from
// 0.45.
void Ladder::removeSegment() {
    ladderRoot().setActive(false);
    ladderRoot().destroy();
    allLadder.pop_back();
    ladderRoot().get<Body>()->setKinematic(true);
    ladderOneLength = HeightLadder;
}

}  // namespace game
