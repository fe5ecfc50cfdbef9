/*
 * Switches between helicopters by scaling one down while the next scales up. turnCarousel sets up
 * a change, and animateCarousel has to run in each frame to carry it through; a set outgoing_
 * marks the change as under way and blocks another.
 */
#include "game/menus/garage/garage_carousel.h"

#include "engine/scene/clock.h"

namespace game {
namespace {

constexpr float growthDelay = 0.5f;

}  // namespace

// The index must be valid for both the cars and the dots, as it is not checked here.
void GarageCarousel::showOnly(int index) {
    currentCar = index;
    for (const Ref<Object>& car : allCars) car->setActive(car == allCars[index]);
    markPage();
}

bool GarageCarousel::turnCarousel(int direction) {
    if (outgoing_ || !hasCar(currentCar + direction)) return false;
    outgoing_ = allCars[currentCar];
    currentCar += direction;
    carCountScale = 0;
    allCars[currentCar]->setLocalScale(Vec3(0));
    allCars[currentCar]->setActive(true);
    markPage();
    return true;
}

void GarageCarousel::animateCarousel() {
    if (!outgoing_) return;
    carCountScale += frameTime() * Speed;
    // Growth starts half a unit late. At a count of 0.75 both are at a quarter of their size; at
    // 1.5 the new one is full. With a Speed of 10 that takes 0.15 seconds.
    allCars[currentCar]->setLocalScale(Vec3(clamp01(carCountScale - growthDelay)));
    outgoing_->setLocalScale(Vec3(clamp01(1 - carCountScale)));
    if (carCountScale <= 1 + growthDelay) return;
    outgoing_->setActive(false);
    outgoing_ = {};
}

void GarageCarousel::markPage() {
    for (const Ref<PictureWidget>& point : allPoints) point->picture = pointOff;
    allPoints[currentCar]->picture = pointOn;
}

}  // namespace game
