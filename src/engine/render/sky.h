// The sky as a model. Only the direction in which it is seen matters, and it is drawn behind all
// else.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

namespace engine {

// A shell about its origin, one metre out, seen from inside. Scale it to between a camera's planes.
const SharedMesh& skyShell();

// Clouds cover from 0 to 1. The material's colour tints all but the horizon.
Material skyMaterial(float cloudCover);

}  // namespace engine
