// Small components that turn things on display. Speeds are in degrees a second, about axes of the
// thing's own.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// A turntable for one of three vehicles.
class RotateYMenu : public Component {
public:
    float rotationSpeedInit = 30;
    Ref<Object> Car1, Car2, Car3;
    Ref<Object> thisTransform;  // the one that turns

    // Counted from 0; any other number is ignored.
    void SetCarActive(int i);

    void onFrame() override;
};

class RotationWheel : public Component {
public:
    Vec3 direction{1, 0, 0};
    float speed = 60;

    void onFrame() override;
};

class RotationModel : public RotationWheel {
public:
    RotationModel();

    float initSpeed = 800;

    void setSpeed(float s) { speed = initSpeed + s; }
    void setSpeedAbs(float s) { speed = s; }
};

// Turns as another object does.
class Rotatewh : public Component {
public:
    Ref<Object> wh;

    void onFrame() override { object().setRotation(wh->rotation()); }
};

}  // namespace game
