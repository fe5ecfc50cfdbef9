// Every vehicle on the roads.
#pragma once

#include "content/vehicles/models/coachwork.h"

namespace content::vehicles {

// Traffic.
Coachwork saloon(Color color);
Coachwork hatchback(Color color);
Coachwork taxi();
Coachwork pickUp(Color color);
Coachwork van(Color color);
Coachwork bus(Color color);
Coachwork lorry(Color color);

// For missions.
Coachwork limousine();
Coachwork robbersCar();
Coachwork policeCar();
Coachwork oldCar();
Coachwork truck();
Coachwork escortCar();
Coachwork tank();

}  // namespace content::vehicles
