// Two solid colliders touching, as seen from one of them.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Collider;

struct Contact {
    Collider& own;
    Collider& other;
    // Where they press hardest, in the world. When a contact ends, where they last did.
    Vec3 point;
    // Points out of the other collider, toward the own one.
    Vec3 normal;
};

}  // namespace engine
