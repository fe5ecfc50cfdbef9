// The state of the game as the driver's protocol reports it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "driver/driver.h"

namespace tools {

using Json = nlohmann::ordered_json;

Json stateOf(const Driver& driver);
Json toJson(engine::Vec3 vector);

}  // namespace tools
