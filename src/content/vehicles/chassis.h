// What makes coachwork a vehicle: a body on four sprung wheels, and something to drive it.
#pragma once

#include "content/vehicles/vehicle_looks.h"
#include "game/ai/traffic/traffic_car.h"

namespace content {

// A kind of vehicle, with its models made once for all that are built of it.
struct Chassis {
    Chassis(const Coachwork& coachwork, float kilograms);

    Vec3 size;
    Vec3 hub;
    float mass;
    Model body;
    std::optional<Model> rightWheel;
    std::optional<Model> leftWheel;

    // Looks, body, collider and wheels, on the object's own layer. Returns the body's view.
    MeshView& addTo(Object& car) const;

    // Tyres that are solid once the wheels are switched off, so that the car lies on them.
    void addSolidTyres(Object& car) const;

    // A driver who follows lanes at up to that speed, for a car that has the chassis already.
    TrafficCar& addLaneDriver(Object& car, float topSpeed) const;
};

}  // namespace content
