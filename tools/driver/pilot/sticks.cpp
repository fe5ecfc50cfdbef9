#include "driver/pilot/sticks.h"

#include "engine/physics/body.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace tools {
namespace {

using namespace engine;

// Each stick is set to what would hold the wanted speed, plus this much of the speed still missing.
constexpr float forwardGain = 1.2f;
constexpr float strafeGain = 1.5f;
constexpr float climbGain = 1.5f;

// The speeds that full sticks hold, as shares of the top speed.
constexpr float strafeShare = 0.45f;
constexpr float climbShare = 0.4f;

// A released axis jitters about a point a little below zero.
constexpr float restingBias = 0.03f;

constexpr float degreesForFullTurn = 20;
constexpr float turnAnticipation = 0.3f;  // seconds

// The controls ignore strafing beyond this much climb.
constexpr float mostClimbWhileStrafing = 0.5f;

float stick(float wanted, float present, float gain, float fullSpeed) {
    return clamp((wanted + gain * (wanted - present)) / fullSpeed + restingBias, -1, 1);
}

}  // namespace

Sticks sticksFor(const game::HelicopterController& helicopter, Vec3 velocity, float heading) {
    const float top = helicopter.FORWARD_MAXSPEED;
    const float presentHeading = helicopter.object().heading();
    const Quat toOwn = fromHeading(-presentHeading);
    const Vec3 wanted = toOwn * velocity, present = toOwn * helicopter.body().velocity();
    const float comingHeading = presentHeading + toDegrees(helicopter.SpeedTurn) * turnAnticipation;

    Sticks sticks{
        .forward = stick(wanted.z, present.z, forwardGain,
                         wanted.z < 0 ? helicopter.BACKWARD_MAXSPEED : top),
        .turn = clamp(angleDifference(comingHeading, heading) / degreesForFullTurn, -1, 1),
        .climb = stick(wanted.y, present.y, climbGain, top * climbShare),
        .strafe = stick(wanted.x, present.x, strafeGain, top * strafeShare)};
    if (std::abs(wanted.y) < top * climbShare * mostClimbWhileStrafing) {
        sticks.climb = clamp(sticks.climb, -mostClimbWhileStrafing, mostClimbWhileStrafing);
    }
    return sticks;
}

}  // namespace tools
