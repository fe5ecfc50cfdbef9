// Steers a boat, which has a kinematic body, from one route point to the next. It feels for the
// water with two rays, and keeps its origin `rideHeight` above it. Metres, seconds and degrees.
#pragma once

#include "game/ai/mission_cars/ai_checks.h"
#include "game/core/state/layers.h"

namespace game {

class BoatMove : public Component {
public:
    static constexpr float rideHeight = 2;

    Ref<AIChecks> firstCheck;
    Ref<Object> watterEffect;  // the wake, which is kept on the water
    LayerMask layerMaskGun = maskOf(layers::water);
    float MAXSPEED = 1;
    float MAXTURN = 5;

    // MAXSPEED can be made to grow to `maximumoSpeed`, by `accelSpeed` a second.
    bool maxSpeedAccelerato = false;
    float maximumoSpeed = 0;
    float accelSpeed = 0;
    bool seted = false;  // it has got there

    Ref<AIChecks> currentCheck;
    Vec3 vGoal{0};
    float currentSpeedMove = 0;  // the throttle, 0 to 1
    float currentSpeedTurn = 0;  // the rudder, -1 to 1
    bool isFinnish = false;

    void ForceFinnish();

    void onCreate() override { headFor(*firstCheck); }
    void onFrame() override;
    void onStep() override;

private:
    void headFor(AIChecks& check);
    void probeWater();
    void rideWater();
    void steer();
    void advance();

    // The water last found ahead of the boat, and under it.
    Vec3 heigthwaterT{0};
    Vec3 heigthwaterB{0};
};

}  // namespace game
