// A mission as content: where and how its pad starts it, and how its template is built.
#pragma once

#include <functional>

#include "content/maps/place.h"

namespace content {

class MissionBuilder;

// 0 keeps the usual value.
struct MissionCamera {
    float angle = 0;      // degrees above the tail
    float aimHeight = 0;  // metres from the helicopter
    float aimRight = 0;
};

struct MissionDefinition {
    Place start;  // on the surface, or the helicopter's own place if it starts in the air
    bool startsInAir = false;
    float topSpeed = 0;  // 0 keeps the helicopter's own
    MissionCamera camera;
    bool canCrash = true;
    bool spotlit = false;  // by the light of the helicopter's spot
    std::function<void(MissionBuilder&)> build;
};

}  // namespace content
