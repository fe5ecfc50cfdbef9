// Works the three inputs of a KitCar so that it drives toward a point.
#pragma once

#include "game/ai/driving/kit_car.h"
#include "game/core/utilities/param2_point.h"

namespace game {

class AIMoveToPoint : public Component {
public:
    float FORCE_BREAK = 0.5f;  // the brake input while the goal is far off its nose
    float FORCE_TURN = 1;      // the most steering input
    Param2Point myParam2Point;

    // Returns the distance that is left, seen from above.
    float go(Vec3 goal);

    // Brakes, and swerves to one side.
    void Stop();

    void onCreate() override { car_ = object().get<KitCar>(); }

private:
    Ref<KitCar> car_;
};

}  // namespace game
