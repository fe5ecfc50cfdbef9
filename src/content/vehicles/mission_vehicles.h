// Cars for missions' templates, which are in world coordinates. They outweigh traffic, throw it
// aside and never remove themselves. The template's root needs a SetTrafic.
//
//     const Path route = roads.route({city(1, 5), harbourGate}, onCentreLine);
//     addMissionCar(root, vehicles::limousine(), {.route = route, .speed = 16});
#pragma once

#include "content/maps/path.h"
#include "content/vehicles/models/vehicles.h"
#include "engine/render/mesh_view.h"
#include "game/ai/driving/car_ai_control_vanto.h"
#include "game/ai/mission_cars/ai_main.h"

namespace content {

// How far to the right of the centre line a route should lie: where the car passes between the
// lanes of traffic, or where it rams all that it catches up with.
inline constexpr float onCentreLine = 0;
inline constexpr float inRightLane = 2.5f;

struct Drive {
    Path route;          // without turning back on itself
    float speed = 16;    // on the straight, up to 28; it slows for bends by itself
    float startAt = 0;   // metres along the route
    bool loops = false;  // the route ends where it begins; otherwise the car stops at its end
};

struct MissionCar {
    Object& object;
    CarAIControlVanto& driver;  // sets off at once, unless `driving` is cleared
    MeshView& body;
};

// Follows a lane of its own.
MissionCar addMissionCar(Object& parent, const Coachwork& coachwork, const Drive& drive);

// Waits for the player to set off, drives its route once, and reports to the mission's
// EscapeReferee. It bursts when it is caught.
AIMain& addRunawayCar(Object& parent, const Coachwork& coachwork, const Drive& drive);

// Solid scenery.
MeshView& addParkedVehicle(Object& parent, const Coachwork& coachwork, const Place& place);

}  // namespace content
