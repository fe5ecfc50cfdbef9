/*
 * Aims the car afresh at each call of go(), from the distance and bearing that Param2Point works
 * out.
 */
#include "game/ai/mission_cars/ai_move_to_point.h"

#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float throttleBeyond = 10;
constexpr float fullLockAngle = 45;
constexpr float stoppingInput = 0.6f;

}  // namespace

float AIMoveToPoint::go(Vec3 goal) {
    myParam2Point.calculParam(object().position(), goal, object().heading());
    const float angle = myParam2Point.angleXZ;
    if (myParam2Point.distanceXZ > throttleBeyond) car_->motorInput = 1;
    // At 22.5 degrees off the nose this gives half lock; past 45 the lock is full and the brake
    // comes on without the throttle being released.
    car_->steerInput = clamp(angle / fullLockAngle, -FORCE_TURN, FORCE_TURN);
    car_->brakeInput = std::abs(angle) > fullLockAngle ? FORCE_BREAK : 0;
    return myParam2Point.distanceXZ;
}

void AIMoveToPoint::Stop() {
    car_->motorInput = 0;
    car_->steerInput = stoppingInput * OrrinUtils::nbRandomSens();
    car_->brakeInput = stoppingInput;
}

}  // namespace game
