// Components for trying things out from a debugger. No shipped scene holds them.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;

// Gives the helicopter a new top speed whenever `changed` is set.
class changeMaxSpeed : public Component {
public:
    Ref<HelicopterController> helicontroll;
    float maxSpeed = 0;
    bool changed = false;

    void onFrame() override;
};

// Measures the angle between two objects, as seen from the origin.
class testangle : public Component {
public:
    Ref<Object> t1;
    Ref<Object> t2;
    float angleBetween = 0;

    void onFrame() override;
};

// Turns its camera, with a lag, toward a point beside the target.
class testcam : public Component {
public:
    Ref<Object> target;
    float smooth = 0;
    Vec3 rotateView{0};

    void onStep() override;
};

}  // namespace game
