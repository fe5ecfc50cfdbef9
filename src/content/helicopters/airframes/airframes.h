// The shapes of the twelve helicopters, each in a file of its name.
#pragma once

#include "content/helicopters/kit/airframe.h"

namespace content::airframes {

Airframe warden();
Airframe dewdrop();
Airframe lifeline();
Airframe silverfin();
Airframe packmule();
Airframe thornback();
Airframe swiftlet();
Airframe longshanks();
Airframe nightjar();
Airframe sunchaser();
Airframe ironbeak();
Airframe colossus();

}  // namespace content::airframes
