// One wheel of a CarControllerVanto, on the child that carries its wheel collider. With
// `disabledFix` it models the tyre, which loses grip in a slide, a spin or a burn-out; without, it
// always counts as on the ground and never skids. Factors and grips run from 0 to 1.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CarControllerVanto;

class WheelVanto : public Component {
public:
    static inline Ref<Object>& skidTrailsDetachedParent = processWide<Ref<Object>>();

    bool steerable = false;
    bool powered = false;
    bool disabledFix = false;
    float slideThreshold = 10;
    Ref<Object> wheelModel;

    Ref<CarControllerVanto> car;
    Ref<WheelCollider> wheelCollider;
    Ref<Body> rb;
    float MaxRpm = 0;
    float sidewaysStiffness = 1;  // the collider's grips, as found
    float forwardStiffness = 1;

    bool OnGround = false;
    float Rpm = 0;
    float SkidFactor = 0;
    float spinAngle = 0;
    float suspensionSpringPos = 0;
    float springCompression = 0;
    float sideSlideFactor = 0;
    float spinoutFactor = 0;
    float burnoutFactor = 0;
    float minGrip = 1;

    void beforeFirstFrame() override;
    void onStep() override;

private:
    float rpmAt(float speed) const;
    void measureSlip();
    void setGrip();
    void measureRpm();
    void measureSkid();
    void measureSpring();
};

}  // namespace game
