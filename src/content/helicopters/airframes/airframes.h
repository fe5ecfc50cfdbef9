// The shapes of the twelve helicopters, each in a file of its name.
#pragma once

#include "content/helicopters/kit/airframe.h"

namespace content::airframes {

Airframe warden();

}  // namespace content::airframes
