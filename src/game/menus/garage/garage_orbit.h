// The garage camera's circle round the helicopter. It drifts on by itself, in the direction of the
// last drag. Angles are in degrees.
#pragma once

#include "engine/input/input_frame.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class GarageOrbit {
public:
    Vec3 Target{0, 0.5f, 0};
    float DistanceDefault = 5.6f;
    float AngleDefault = 12;
    Vec2 minAngle{-10, 15};           // the lowest and the highest pitch
    Vec3 rotateView{0, 45, 0};        // pitch, heading and roll
    float TOUCH_SCALE_FACTOR = 0.1f;  // degrees a pixel

    void RotateView(float dx, float dy);

protected:
    void startOrbit();
    void dragOrbit(const Pointer& pointer);
    void placeOnOrbit(Object& camera);

private:
    float lastSens = 1;
    bool leftClick = false;  // it is being dragged, and does not drift
    Vec2 previous_{0};
};

}  // namespace game
