// The flashing lights and the siren of a police helicopter or car.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"

namespace content {

struct PoliceLights {
    Vec3 rightLamp{0};  // the left one mirrors it
    bool startsOn = false;
    bool hasSiren = false;
};

// Adds a GyroManage to the vehicle, and children with what it switches.
void addPoliceLights(Object& vehicle, const PoliceLights& lights);

}  // namespace content
