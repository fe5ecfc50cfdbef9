// Keeps the grass off a disc about its object, such as a landing pad's, for as long as it runs.
#pragma once

#include "engine/render/enrolled.h"
#include "engine/scene/object.h"

namespace engine {

// On the map, seen from above.
struct BareDisc {
    Vec2 centre;
    float radius;
};

class BareGround : public Component, public Enrolled<BareGround> {
public:
    struct Definition {
        float radius = 1;
    };
    static constexpr int priority = enginePriority;

    explicit BareGround(Definition definition) : radius(definition.radius) {}

    BareDisc disc() const { return {onMap(object().position()), radius}; }

    float radius;
};

}  // namespace engine
