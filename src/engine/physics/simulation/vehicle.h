// The wheels of one body, on Bullet's ray-cast vehicle.
#pragma once

#include "engine/physics/simulation/footing.h"
#include "engine/physics/simulation/rigid.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

class Vehicle : private btVehicleRaycaster {
public:
    explicit Vehicle(Rigid& chassis);

    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    // Gives the body this step's push from springs and tyres.
    void drive(float seconds);

    // Whether a wheel has been told to drive, brake or steer otherwise since the last step, which
    // must wake a body at rest.
    bool hasNewOrders() const;
    // Where the wheels reached for ground in the last step.
    const btDbvtVolume& reach() const { return reach_; }

private:
    // What a wheel was last told to do.
    struct Orders {
        float motor = 0;
        float brake = 0;
        float steer = 0;

        bool operator==(const Orders&) const = default;
    };

    static Orders ordersOf(const WheelCollider& wheel);
    // The body's frame is its object's.
    void command(const WheelCollider& wheel, const btTransform& body, btWheelInfo& info,
                 float seconds) const;
    void report(WheelCollider& wheel, const btWheelInfo& info) const;
    void updateWheels(float seconds);
    static void steerPose(btWheelInfo& wheel);
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;
    void gatherFooting();

    Rigid& chassis_;
    btRaycastVehicle bullet_;
    std::vector<WheelCollider*> wheels_;
    // By wheel, as in `wheels_`.
    std::vector<Orders> orders_;
    Footing footing_;
    btDbvtVolume reach_ = btDbvtVolume::FromCE({0, 0, 0}, {0, 0, 0});
};

}  // namespace engine
