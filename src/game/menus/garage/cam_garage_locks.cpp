// What keeps a helicopter from the player, and buying it.
#include <fmt/core.h>

#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/stars/check_complete_levels.h"
#include "game/core/state/config.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/toast.h"
#include "game/menus/garage/cam_garage.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

// A lock waits until its helicopter has grown to full size.
constexpr float lockDelay = 0.18f;

}  // namespace

// Starts from a clean slate: a lock still waiting for the helicopter before must not appear over
// this one, nor may its countdown go on. Then the first kind of lock that is set decides, in the
// order map, time, date, stars. Apart from the date lock, each check equips the helicopter if it
// finds the lock open.
void CamGarage::updateCarInfo() {
    cancelCalls();
    CalculUnlockTime = false;
    hideLocks();
    showRatings();
    if (shown().CompleteMapUnlock) {
        checkMapLock();
    } else if (shown().TimeToUnlock) {
        checkTimeLock();
    } else if (shown().DateToUnlock) {
        callLater("delayLockDateTrue", lockDelay, [this] { gameobjectLockDate->setActive(true); });
    } else {
        checkStarLock();
    }
}

void CamGarage::showRatings() {
    const CarInfo& car = shown();
    guiColorPick->object().setActive(car.canColor);
    // Ratings are in percent and the bars take a fraction, so 75 fills three quarters.
    progressAcc->fraction = car.Acc100 / 100;
    progressSpeed->fraction = car.Speed100 / 100;
    progressHand->fraction = car.Hand100 / 100;
    // The text keys count from 1: index 0 is "heli_1".
    carName->text = localised("heli_" + std::to_string(currentCar + 1));
    txtStarU->text = localised("or") + " " + localisedDigits(std::to_string(car.StarToUnlock));
}

void CamGarage::hideLocks() {
    for (const Ref<Object>& lock : {gameobjectLock, gameobjectLockTime, gameobjectLockDate,
                                    gameObjectLockMap, gameobjectLockColor}) {
        lock->setActive(false);
    }
}

void CamGarage::checkMapLock() {
    // 1 asks for the first map to be complete; any other number asks for the second.
    const bool isFirstMap = shown().mapNubmerUnlock == 1;
    txtMapUnlock->text = localised(isFirstMap ? "map_unlock_p2" : "map_unlock_p3");
    const bool isComplete =
        isFirstMap ? checkCompleteLevels::map1Complete : checkCompleteLevels::map2Complete;
    isComplete ? equip() : showStarOrMapLock(false);
}

void CamGarage::checkTimeLock() {
    TimeLeft = shown().secondsLocked();
    // With exactly 0 seconds left the lock still shows, and the countdown opens it a second later.
    if (TimeLeft < 0) return equip();
    tmpCountSec = 0;
    // Lets onFrame call countDown. The text is filled in right away, so it is correct when the
    // panel appears.
    CalculUnlockTime = true;
    showTimeLeft();
    callLater("delayLockTimeTrue", lockDelay, [this] { gameobjectLockTime->setActive(true); });
}

void CamGarage::checkStarLock() {
    // A price of 0 means that the helicopter is free.
    if (shown().isOwned() || shown().StarToUnlock == 0) return equip();
    callLater("delayLockTrue", lockDelay, [this] { showStarOrMapLock(true); });
}

// gameobjectLock is common to both kinds, and exactly one of the two panels goes with it.
void CamGarage::showStarOrMapLock(bool isForStars) {
    gameobjectLock->setActive(true);
    starUnlock->setActive(isForStars);
    gameObjectLockMap->setActive(!isForStars);
}

void CamGarage::countDown() {
    tmpCountSec += frameTime();
    if (tmpCountSec < 1) return;
    // Takes off 1 rather than resetting, so a count of 1.02 carries 0.02 over and the clock does
    // not fall behind.
    tmpCountSec -= 1;
    TimeLeft -= 1;
    // At the end the lock is looked up afresh from the time since the first launch. If some of it
    // is left after all, the countdown starts again.
    TimeLeft > 0 ? showTimeLeft() : updateCarInfo();
}

void CamGarage::showTimeLeft() {
    // Capped before the cast, because converting a double that does not fit an int is undefined.
    // Hours are not split into days: 93784 seconds read "26 : 03 : 04".
    const auto seconds = static_cast<int>(std::min<double>(TimeLeft, INT32_MAX));
    txtTimeUnlock->text = localisedDigits(
        fmt::format("{:02} : {:02} : {:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

// Config::CAR counts from 1 and currentCar from 0. The number is put into the preferences before
// makePaintCurrent, whose save then covers it too.
void CamGarage::equip() {
    Config::CAR = currentCar + 1;
    preferences().setInteger("car", Config::CAR);
    shown().makePaintCurrent();
}

// The store writes all of a frame's changes together, so a purchase is kept whole or not at all.
void CamGarage::clickStarCar() {
    playClick();
    if (Config::STARS < shown().StarToUnlock) {
        Config::myToast->showToast(localised("need_stars"));
    } else {
        // A negative amount takes the price out of the bank. The bank is shown after that, so the
        // text has the new sum.
        bankStars(-shown().StarToUnlock);
        showBank();
        shown().markOwned();
        equip();
        gameobjectLock->setActive(false);
    }
    if (canSession) return buyCar(currentCar);
    reportEvent(eventCategory, "Buy Car using stars " + std::to_string(currentCar + 1));
}

}  // namespace game
