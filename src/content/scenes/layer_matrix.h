#pragma once

namespace content {

// Says which layers collide and set off each other's triggers. All others pass through each other.
void setLayerMatrix();

}  // namespace content
