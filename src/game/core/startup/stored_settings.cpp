/*
 * Copies the stored settings into Config, where the game reads them. The helicopter, pad mode and
 * quality pass through storedBetween and the paint through storedColor, so that a damaged entry
 * gives a default instead of an impossible choice. Nothing is written back here.
 */
#include "game/core/startup/stored_settings.h"

#include "engine/storage/preferences.h"
#include "game/core/state/phase.h"
#include "game/core/state/progress.h"

namespace game {
namespace {

bool storedFlag(std::string_view key) {
    return preferences().integer(key) != 0;
}

int storedBetween(std::string_view key, int lowest, int highest, int fallback) {
    const int value = preferences().integer(key, fallback);
    // Out of range means the fallback, not the nearest limit: with 12 helicopters a stored 13
    // selects 1.
    return value >= lowest && value <= highest ? value : fallback;
}

}  // namespace

Color storedColor(std::string_view prefix, Color fallback) {
    const auto channel = [prefix](char name, float otherwise) {
        return preferences().number(std::string(prefix) + name, otherwise);
    };
    const Color color{channel('r', fallback.r), channel('g', fallback.g), channel('b', fallback.b)};
    const auto inRange = [](float value) { return value >= 0 && value <= 1; };
    // One bad channel rejects the whole colour; NaN fails the range test as well.
    return inRange(color.r) && inRange(color.g) && inRange(color.b) ? color : fallback;
}

void readStoredSettings() {
    Config::STARS = std::max(preferences().integer("stars"), 0);
    Config::CAR = storedBetween("car", 1, helicopterCount, 1);
    Config::COLORCAR = storedColor("color-", defaultPaint);
    Config::MaxSpeed = preferences().number("maxspeed");
    Config::DistanceKM = preferences().number("distancekm");
    Config::LOW_FPS = storedFlag("lowfps");
    Config::leftHand = storedFlag("lefthand");
    Config::PadMode = storedBetween("pad", padModeSticks, padModeTilt, padModeSticks);
    Config::Quality = storedBetween("quality", qualityLow, qualityHigh, qualityHigh);
    // A missing entry counts as 1 and leaves the tutorial on; a stored number other than 1 turns
    // it off.
    Config::missionTutorial = preferences().integer("tutorial", 1) == 1;
    Config::muteAll = storedFlag("muteall");
    Config::muteMusic = storedFlag("mutemusic");
    Config::forceLOWFPS = storedFlag("forcelowfps");
}

}  // namespace game
