// The scenes in which one flies: a map, with the helicopter, camera, controls, pads and screens.
#pragma once

namespace content {

// "FreeFlight" with each map's number.
void registerFlightScenes();

}  // namespace content
