// A body hands its object to the simulation, together with every solid collider on or below it.
// A kinematic body is moved by the game instead: it pushes others and is never pushed. Setting the
// object's position or rotation places a body of either kind.
//
// Units are kilograms, metres and seconds; spin, unlike angles elsewhere, is in radians a second.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Rigid;

// The axes a vector is given in.
enum class Axes { world, own };

struct BodyDef {
    float mass = 1;
    // The same about all three axes. Without it, that of a solid box around the colliders.
    std::optional<float> inertia;
    // In the object's own axes. Without it, the middle of the colliders.
    std::optional<Vec3> centreOfMass;
    // The share of its velocity, and of its spin, that the body loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    // A further pull down, in m/s², felt with gravity, for what must look heavier than it falls.
    // Unlike a push from the game in every step, it lets a body at rest fall asleep.
    float extraGravity = 0;
    bool kinematic = false;
    // While kinematic, takes along what hangs from it, so that a sharp move does not fling it.
    bool dampsSway = false;
    // Spun about more than one of its axes, it tumbles as a real body does, whose axes wander about
    // its spin: a log thrown spinning about its length and the vertical whirls round level. Without
    // it the spin keeps its own direction, and the log swings upright every half turn.
    bool tumbles = false;
};

class Body : public Component {
public:
    using Definition = BodyDef;
    // Before its colliders, wheels and joints.
    static constexpr int priority = enginePriority - 1;

    explicit Body(const BodyDef& def = {});
    ~Body() override;

    float mass() const;
    void setMass(float mass);
    void setCentreOfMass(Vec3 local);
    float drag() const;
    void setDrag(float drag);
    float angularDrag() const;
    void setAngularDrag(float drag);
    bool feelsGravity() const;
    void setGravity(bool felt);
    void setExtraGravity(float acceleration);

    bool isKinematic() const;
    void setKinematic(bool kinematic);
    // While locked, forces and contacts turn the body only about the vertical.
    void lockTilt(bool locked);

    // A body that has rested for a while sleeps, and costs nothing, until something moves it:
    // a force, a touch, its ground going, or new orders to its wheels.
    bool isAsleep() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 spin() const;
    void setSpin(Vec3 spin);

    // These act throughout the next step.
    void applyForce(Vec3 force, Axes axes = Axes::world);
    void accelerate(Vec3 acceleration, Axes axes = Axes::world);
    void applyTorque(Vec3 torque, Axes axes = Axes::world);

    // These act at once.
    void applyImpulse(Vec3 impulse, Axes axes = Axes::world);
    void applyAngularImpulse(Vec3 impulse, Axes axes = Axes::world);
    void changeVelocity(Vec3 change, Axes axes = Axes::world);
    void changeSpin(Vec3 change, Axes axes = Axes::world);

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    // For the simulation's own use.
    Rigid& rigid() const { return *rigid_; }

private:
    Vec3 inWorld(Vec3 vector, Axes axes) const;

    std::unique_ptr<Rigid> rigid_;
};

}  // namespace engine
