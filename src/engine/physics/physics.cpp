/*
 * Passes calls on to the Simulation it owns. Rays for cast and groundUnder are first given a
 * direction of unit length, and one without direction or length hits nothing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/ground_probe.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::setLayersMeet(int first, int second, bool meet) {
    simulation_->layers.set(first, second, meet);
}

bool Physics::layersMeet(int first, int second) const {
    return simulation_->layers.meet(first, second);
}

std::optional<Hit> Physics::cast(Ray ray) {
    // Only the length sets the reach: a direction of (0, -4, 0) with a length of 10 goes 10
    // metres, not 40.
    ray.direction = unit(ray.direction);
    if (ray.direction == Vec3(0) || ray.length <= 0) return {};
    return simulation_->cast(ray);
}

void Physics::step(float seconds) {
    simulation_->step(seconds);
}

std::optional<Hit> groundUnder(Ray ray, const Body& vehicle, int layer) {
    ray.direction = unit(ray.direction);
    if (ray.direction == Vec3(0) || ray.length <= 0) return {};
    return physics().simulation().groundUnderNow(ray, vehicle.rigid(), layer);
}

}  // namespace engine
