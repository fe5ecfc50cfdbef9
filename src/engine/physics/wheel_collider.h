// A wheel carries the nearest Body above it on a spring, and drives, brakes and steers it. Its
// object marks the top of the suspension: the hub hangs up to `suspensionTravel` below, and the
// wheel rolls along the body's z axis. It is a ray rather than a shape, so it reports no contacts.
#pragma once

#include "engine/physics/body.h"
#include "engine/scene/component.h"

namespace engine {

// Spring and dampers are per kilogram of the body, so that they suit a vehicle of any mass.
struct WheelDef {
    float radius = 0.35f;
    float suspensionTravel = 0.3f;
    float stiffness = 40;
    float compressionDamping = 2.5f;
    float relaxationDamping = 3.5f;
    // The most the tyre transmits, as a multiple of the load on it.
    float friction = 2;
    // How much cornering leans the body: 1 is true to life, 0 not at all.
    float rollInfluence = 0.1f;
};

class WheelCollider : public Component {
public:
    using Definition = WheelDef;
    static constexpr int priority = enginePriority;

    explicit WheelCollider(const WheelDef& def = {}) : def_(def) {}

    // Newton metres, positive forward. These stay as set until they are set again.
    float motorTorque = 0;
    float brakeTorque = 0;
    // Degrees, positive to the right.
    float steerAngle = 0;
    // The shares of its drive and of its hold on the road that the tyre has at present.
    float forwardGrip = 1;
    float sidewaysGrip = 1;

    const WheelDef& def() const { return def_; }
    Ref<Body> body() const { return body_; }
    bool isOnGround() const { return onGround_; }
    float rpm() const { return rpm_; }
    // How far the hub hangs below the object.
    float hubDrop() const { return hubDrop_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Vehicle;

    WheelDef def_;
    Ref<Body> body_;
    bool onGround_ = false;
    float rpm_ = 0;
    float hubDrop_ = def_.suspensionTravel;
};

}  // namespace engine
