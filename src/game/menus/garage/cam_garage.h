// The garage, on its camera: the player flips through the helicopters, buys them and paints them.
// One that is not locked is equipped as soon as it is shown.
#pragma once

#include "game/menus/garage/car_info.h"
#include "game/menus/garage/color_wheel.h"
#include "game/menus/garage/garage_carousel.h"
#include "game/menus/garage/garage_orbit.h"

namespace game {

struct GaragePanels {
    Ref<TextWidget> carName;
    Ref<TextWidget> txtStars;  // the bank
    Ref<ProgressBar> progressAcc, progressSpeed, progressHand;

    // Shown with one of the next two.
    Ref<Object> gameobjectLock;
    Ref<Object> starUnlock;
    Ref<Object> gameObjectLockMap;
    Ref<TextWidget> txtStarU;  // the price
    Ref<TextWidget> txtMapUnlock;

    Ref<Object> gameobjectLockTime;
    Ref<TextWidget> txtTimeUnlock;
    Ref<Object> gameobjectLockDate;
    Ref<Object> gameobjectLockColor;  // never shown
};

// Its object has the music's sound source.
class CamGarage : public Component,
                  public GaragePanels,
                  public GarageCarousel,
                  public GarageOrbit,
                  public ColorWheel {
public:
    static constexpr const char* eventCategory = "Garage ";

    void PreviousCar() { flip(-1); }
    void NextCar() { flip(1); }
    void clickStarCar();
    void clickUpdateGame();
    void clickBack();
    void clickPlay();

    // Looks at the shown helicopter's lock, and equips it if there is none.
    void updateCarInfo();
    void SetColor(float r, float g, float b, float a);

    // Reports of a visit that follows the invitation.
    static void changeColor(int numbercar);
    static void buyCar(int numbercar);
    static void exitGarage();

    void onCreate() override;
    void onEnable() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void afterFrame() override { placeOnOrbit(object()); }
    void onApplicationPause(bool paused) override;

private:
    CarInfo& shown() const { return *allCars[currentCar]->get<CarInfo>(); }
    void flip(int direction);
    void followPointer();
    void showBank();
    void leaveFor(const std::string& scene);

    void showRatings();
    void hideLocks();
    void checkMapLock();
    void checkTimeLock();
    void checkStarLock();
    void showStarOrMapLock(bool isForStars);
    void countDown();
    void showTimeLeft();
    void equip();

    bool canSession = false;  // this visit follows the invitation
    bool CalculUnlockTime = false;
    double TimeLeft = 0;
    float tmpCountSec = 0;
};

}  // namespace game
