/*
 * Watches the player's car each frame and flashes when it is near and too fast. Both that test and
 * outside callers start the flash through activeFlash, and glow then plays it out over the
 * following frames.
 */
#include "game/missions/driving/radar_flash.h"

#include "engine/render/effects/lens_flare.h"
#include "engine/scene/clock.h"
#include "game/ai/player_car/car_physics.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/config.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float flashRate = 10, flashPeak = 1.5f;
constexpr float secondsBetweenFlashes = 6;
constexpr float speedLimit = 32;
constexpr float range = 80;

}  // namespace

void RadarFlash::beforeFirstFrame() {
    myCar = findOn<CarPhysics>("Player");
}

void RadarFlash::onFrame() {
    if (enableFlash) glow();
    if (catchesPlayer()) activeFlash();
}

void RadarFlash::glow() {
    // Time runs at ten units a second up to 1.5 and back, so a flash lasts about 0.3 seconds. The
    // clamp holds it at full brightness for the 0.1 seconds or so spent above 1.
    timeFlash += frameTime() * flashRate * static_cast<float>(sensFlash);
    if (timeFlash > flashPeak) sensFlash = -1;
    if (timeFlash < 0) enableFlash = false;
    // This also runs on the frame that ends the flash, when the negative time clamps to 0 and
    // leaves the flare dark.
    white->brightness = maxBright * clamp01(timeFlash);
}

bool RadarFlash::catchesPlayer() const {
    const bool ready =
        gameTime() - lastTimeFlash >= secondsBetweenFlashes && !Config::refreshObjectQuality;
    return ready && myCar && myCar->Speed > speedLimit &&
           OrrinUtils::DistanceFast(myCar->object().position(), object().position()) < range;
}

void RadarFlash::activeFlash() {
    enableFlash = true;
    timeFlash = 0;
    sensFlash = 1;
    // A flash that was asked for also starts the six-second wait before the next automatic one.
    lastTimeFlash = gameTime();
    playOwnSound(*this);
}

}  // namespace game
