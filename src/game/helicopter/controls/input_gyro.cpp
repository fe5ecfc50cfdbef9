/*
 * Turns the device's tilt into two inputs, measuring first and then scaling by the lean that gives
 * full input.
 */
#include "game/helicopter/controls/input_gyro.h"

#include <utility>

#include "engine/input/input.h"
#include "game/core/state/config.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {

void InputGyro::UpdateMe() {
    measure();
    // Until play starts, the neutral is however the device is held.
    const bool waiting = Config::Step == Config::stepInGameButNotReady;
    // While waiting, the exchange is not evaluated, so a pending ResetRoll() request lasts into
    // play.
    if (waiting || std::exchange(haveToSetDefaultRoll, false)) defaultRoll = rollReal;
    pitch = clamp(pitchReal / maxPitch, -1, 1);
    // With a neutral of 30, a roll of 43 gives 13 / 26 = 0.5.
    roll = clamp(OrrinUtils::Angle180(rollReal - defaultRoll) / maxRoll, -1, 1);
}

void InputGyro::measure() {
    const Vec3 lean = input().tilt() * 90.0f;
    const bool pastVertical = lean.z > 0 && lean.y != 0;
    pitchReal = lean.x;
    // Past vertical the reading shrinks again, so it is unfolded: 80 becomes 100, and -80 becomes
    // -100.
    rollReal = pastVertical ? 180 * sign(lean.y) - lean.y : lean.y;
}

}  // namespace game
