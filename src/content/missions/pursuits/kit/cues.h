// Stage directions: things that a template does once, when their moment has come.
#pragma once

#include <functional>

#include "content/vehicles/mission_vehicles.h"

namespace content {

// Both functions are dropped with the object, so they may refer to the rest of its template.
void when(Object& owner, std::function<bool()> moment, std::function<void()> action);

// The car stands until then.
void setOffWhen(const MissionCar& car, std::function<bool()> moment);

// So that nobody is left behind while reading the help.
void setOffWithThePlayer(const MissionCar& car);

}  // namespace content
