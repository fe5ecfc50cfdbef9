/*
 * Keeps a helicopter's state in the preferences under keys made from its ID: "iap-" for ownership
 * and "color-" for paint. The colour itself lives in MainTexture, which the paint methods read or
 * write. The paint of the next flight is stored apart, under "color-" without an ID.
 */
#include "game/menus/garage/car_info.h"

#include "engine/storage/preferences.h"
#include "game/core/startup/first_launch.h"
#include "game/core/startup/stored_settings.h"
#include "game/core/state/config.h"

namespace game {
namespace {

// Alpha is not stored, only red, green and blue.
void storeColor(const std::string& prefix, Color color) {
    preferences().setNumber(prefix + "r", color.r);
    preferences().setNumber(prefix + "g", color.g);
    preferences().setNumber(prefix + "b", color.b);
    preferences().save();
}

}  // namespace

bool CarInfo::isOwned() const {
    // Only a stored 1 counts as owned.
    return preferences().integer("iap-" + ID) == 1;
}

void CarInfo::markOwned() const {
    preferences().setInteger("iap-" + ID, 1);
    preferences().save();
}

double CarInfo::secondsLocked() const {
    // With a TimeToUnlockDay of 1, 172,000 seconds after the first launch leave 800, and 173,000
    // give -200.
    return TimeToUnlockDay * secondsPerLockUnit - secondsSinceFirstLaunch();
}

void CarInfo::restorePaint() {
    MainTexture->color = storedColor("color-" + ID + "-", defaultColor);
}

void CarInfo::storePaint() const {
    storeColor("color-" + ID + "-", MainTexture->color);
}

void CarInfo::makePaintCurrent() const {
    // Sets the colour for this run and stores it for later ones.
    Config::COLORCAR = MainTexture->color;
    storeColor("color-", Config::COLORCAR);
}

}  // namespace game
