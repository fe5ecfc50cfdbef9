/*
 * Holds helpers for following a target, folding angles, drawing at random and logging. The
 * functions with Step in their name return the amount to add, while SmoothVector and SmoothFollow
 * return the new value. InverseSpeed is a divisor: a larger one follows more slowly, and it must
 * not be zero.
 */
#include "game/core/utilities/orrin_utils.h"

#include "engine/log.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/core/state/phase.h"

namespace game::OrrinUtils {
namespace {

// Gaps below this count as closed; division alone would only keep shrinking them.
constexpr float negligibleGap = 0.001f;
constexpr float justBelowZero = -0.0001f;

float stepToward(float current, float target, float size) {
    // A gap smaller than the step is taken whole, so the value lands on the target.
    return nearlyEqual(current, target) ? 0 : clamp(target - current, -size, size);
}

// Compares magnitudes, so it suits values of one sign; LerpFollowStepChangeSign does without it
// when the target lies across zero.
float magnitudeStep(float current, float target, float inverseSpeed) {
    return std::abs(std::abs(current) - std::abs(target)) / inverseSpeed;
}

}  // namespace

int MissionGetPosFromId(int id) {
    const auto& all = Config::AllMissions;
    const auto entry = std::ranges::find(all, id, &OneMission::Id);
    return entry == all.end() ? 0 : static_cast<int>(entry - all.begin());
}

float QualityToV3(Vec3 v) {
    if (Config::Quality == qualityLow) return v.x;
    return Config::Quality == qualityNormal ? v.y : v.z;
}

int nbRandom(int max) {
    return rulesRandom().below(max);
}

int nbRandomSens() {
    return nbRandomIf() ? 1 : -1;
}

int nbRandomSens3() {
    constexpr int signs[] = {-1, 1, 0};
    return rulesRandom().oneOf(signs);
}

bool nbRandomIf() {
    return nbRandom(2) == 1;
}

float Angle180(float angle) {
    // 270 becomes -90 and -190 becomes 170, but 600 only gets to 240.
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

float DividedFollowStep(float current, float target, float InverseSpeed) {
    return std::abs(target - current) < negligibleGap ? 0 : (target - current) / InverseSpeed;
}

float DividedFollowAngleStep(float current, float target, float InverseSpeed) {
    return DividedFollowStep(0, angleDifference(current, target), InverseSpeed);
}

Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] += DividedFollowStep(current[axis], target[axis], InverseSpeed);
    }
    return current;
}

float SmoothFollow(float current, float target, float smoothIncrease) {
    // Crossing zero takes a call of its own: from 5 toward -3 this returns -0.0001, whose sign
    // then matches the target's.
    if (sign(current) != sign(target)) return current < 0 ? 0 : justBelowZero;
    return moveToward(current, target, smoothIncrease);
}

float LerpFollowStep(float current, float target, float InverseSpeed, float maxSpeedFwd,
                     float maxSpeedBack) {
    const float limit = target > current ? maxSpeedFwd : maxSpeedBack;
    return stepToward(current, target,
                      std::min(magnitudeStep(current, target, InverseSpeed), limit));
}

float LerpFollowStepChangeSign(float current, float target, float InverseSpeed, float maxSpeed,
                               float maxSpeedChange) {
    // A target of about zero is no change of sign, so coming to rest keeps the ordinary speed
    // limit.
    const bool crossesZero = !nearlyEqual(target, 0) && sign(target) != sign(current);
    return crossesZero ? stepToward(current, target, maxSpeedChange)
                       : LerpFollowStep(current, target, InverseSpeed, maxSpeed, maxSpeed);
}

float AngleTarget01(float current, float target, float offset) {
    // With an offset of 30, being 10 degrees off to either side gives 0.67. The offset must be
    // above zero.
    return 1 - clamp01(std::abs(angleDifference(current, target)) / offset);
}

Vec3 normalizeAngle(Vec3 pos, Vec3 pos2, bool shortAngle) {
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = pos2[axis] - pos[axis];
        // From 350 to 10 the gap is -340, so 10 becomes 370 and the way is 20.
        if (shortAngle && std::abs(gap) > 180) pos2[axis] -= 360 * sign(gap);
        if (!shortAngle && std::abs(gap) < 180 && gap != 0) pos2[axis] += 360;
    }
    return pos2;
}

std::string NbToPos(int nb) {
    constexpr const char* endings[] = {"", "st", "nd", "rd"};
    // The range test also guards the index; 0 is written without an ending.
    return fmt::format("{}{}", nb, nb >= 0 && nb <= 3 ? endings[nb] : "th");
}

void Log(std::string_view msg) {
    logInfo("{} : {}", gameTime(), msg);
}

void Log(float msg) {
    Log(fmt::format("{}", msg));
}

}  // namespace game::OrrinUtils
