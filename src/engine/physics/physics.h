// The service that moves bodies, reports contacts and triggers, and answers rays.
// docs/physics.md has the order of a step and the rules of the reports.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "engine/service.h"

namespace engine {

class Collider;
class Simulation;

// Downward, in metres a second squared.
inline constexpr float gravity = 9.81f;

// A ray, or with a radius a sphere moved along it. It also hits triggers, but never a collider
// that it starts inside.
struct Ray {
    Vec3 from{0};
    // Of any length.
    Vec3 direction{0, -1, 0};
    float length = 1000;
    LayerMask layers = allLayers;
    float radius = 0;
};

struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    // How far the ray, or the sphere's centre, got.
    float distance = 0;
};

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    // Whether two layers collide and set off each other's triggers. At first all do.
    void setLayersMeet(int first, int second, bool meet);
    bool layersMeet(int first, int second) const;

    // The nearest hit, with every collider where its object is now.
    std::optional<Hit> cast(Ray ray);

    // Moves the bodies on, then reports contacts and triggers.
    void step(float seconds);

    // For the physics components' own use.
    Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<Simulation> simulation_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace engine
