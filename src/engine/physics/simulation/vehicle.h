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

private:
    void command(const WheelCollider& wheel, btWheelInfo& info, float seconds) const;
    void report(WheelCollider& wheel, const btWheelInfo& info) const;
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;
    void gatherFooting();

    Rigid& chassis_;
    btRaycastVehicle bullet_;
    std::vector<WheelCollider*> wheels_;
    Footing footing_;
};

}  // namespace engine
