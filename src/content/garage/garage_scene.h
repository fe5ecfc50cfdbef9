#pragma once

namespace content {

// "Garage": the twelve helicopters in their hangar.
void registerGarageScene();

}  // namespace content
