// Merges a map's props into few meshes: for drawing, one for each distance from which things are
// seen, in parts that a view passes over when it does not see them; for collisions, one of all that
// can be landed on and one of the rest.
#pragma once

#include "content/models/buildings/prop.h"

namespace content {

struct District {
    int layer;  // which says from how far it is seen
    SharedMesh mesh;
    SharedMesh skyline;  // its large things alone, for far off
};

struct Districts {
    std::vector<District> all;
    SharedMesh landable;
    SharedMesh obstacles;
};

// The meshes are textured with facades().
Districts mergeIntoDistricts(const std::vector<Prop>& props);

}  // namespace content
