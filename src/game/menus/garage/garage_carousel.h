// The garage's row of helicopters, of which one is shown, and the dots that tell which. One shrinks
// away as the next grows in its place.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

class GarageCarousel {
public:
    std::vector<Ref<Object>> allCars;
    std::vector<Ref<PictureWidget>> allPoints;
    Picture pointOn, pointOff;
    float Speed = 10;  // of a change, which is over at 1.5

    int currentCar = 0;  // the helicopter's number, less 1

protected:
    bool hasCar(int index) const { return index >= 0 && index < std::ssize(allCars); }
    void showOnly(int index);
    // One place back or on. False, and nothing happens, at the ends and during a change.
    bool turnCarousel(int direction);
    void animateCarousel();

private:
    void markPage();

    Ref<Object> outgoing_;  // during a change
    float carCountScale = 0;
};

}  // namespace game
