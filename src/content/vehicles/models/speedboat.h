#pragma once

#include "content/prelude.h"
#include "engine/render/mesh_view.h"

namespace content {

// Its looks, and a child "Wake" with its foam, spray and engine sound, to be switched off at rest.
// The hull floats with the object's origin on the water and its bow toward +z.
MeshView& addSpeedboat(Object& boat);

}  // namespace content
