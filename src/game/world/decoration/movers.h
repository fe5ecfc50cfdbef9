// Decorations that turn, swing or bob on their own. Speeds of turning are in degrees a second.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// A mill wheel, about its own z axis.
class Muehlenrad : public Component {
public:
    void onFrame() override;
};

class RotateY : public Component {
public:
    float rotationSpeedInit = 400;
    Vec3 rotation{0};

    void beforeFirstFrame() override;
    void onFrame() override;
};

// Swings its heading to either side of the one it starts with, in its parent's axes: under a parent
// that lies on its side, it nods.
class SinRotate : public Component {
public:
    float HzX = 1;  // radians of the swing's cycle a second
    float DistX = 45;
    float phase = 0;  // radians into the cycle at which it starts

    void beforeFirstFrame() override {
        Init = anglesOf(object().localRotation()).y;
        timeX = phase;
    }
    void onFrame() override;

private:
    float timeX = 0;
    float Init = 0;
};

// Slides to and fro along its forward axis.
class SinMovement : public Component {
public:
    float speed = 10;  // radians of the cycle a second
    float magnitude = 5;

    void beforeFirstFrame() override { startPosition = object().position(); }
    void onStep() override;

private:
    Vec3 startPosition{0};
};

class copyRotation : public Component {
public:
    Ref<Object> tr;

    void onFrame() override { object().setRotation(tr->rotation()); }
};

class changeZ : public Component {
public:
    void beforeFirstFrame() override;
};

// A turntable that the pointer can take hold of.
class RotateObjectAround : public Component {
public:
    float SensitivityX = 2;
    bool ButtonDown = false;

    void onFrame() override;
    void RotateSlider(float value) { SensitivityX = value; }
};

}  // namespace game
