#pragma once

#include "content/prelude.h"
#include "engine/render/mesh_view.h"

namespace content {

// Of the hull, which floats with the object's origin on the water and its bow toward +z.
inline const Vec3 speedboatSize{3, 1.6f, 9};

// Its looks, and a child "Wake" with its foam, spray and engine sound, to be switched off at rest.
MeshView& addSpeedboat(Object& boat);

}  // namespace content
