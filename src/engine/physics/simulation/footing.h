// What the wheels of one vehicle may stand on in a step. A single search of the tree finds the
// solids under all of them, and the triangles of the surfaces among those are gathered at once, so
// that each wheel's ray meets only these instead of walking every tree again.
#pragma once

#include <vector>

#include "engine/physics/simulation/volume.h"

namespace engine {

class Footing {
public:
    // Forgets the last step's, but keeps its room.
    void clear();
    bool isGathered() const { return gathered_; }
    // Whether anything gathered belongs to a body, and so may move.
    bool holdsBodies() const { return holdsBodies_; }

    // In the order the tree gives them, which settles a tie as a search of the tree would. A
    // surface brings its triangles within `around`, which is in the world's axes.
    void add(Volume& volume, const btDbvtVolume& around);
    void finish() { gathered_ = true; }

    // The nearest hit of a ray within the bounds that were searched.
    std::optional<Hit> nearestHit(const Ray& ray) const;

private:
    struct Candidate {
        Volume* volume;
        // A surface's triangles; none for a convex solid.
        std::size_t firstTriangle = 0;
        std::size_t endTriangle = 0;
    };

    // With its bounds, which turn most rays away at little cost.
    struct Triangle {
        btVector3 corners[3];
        btVector3 low;
        btVector3 high;
    };

    std::optional<Hit> hitOnSurface(const Ray& ray, const Candidate& surface) const;

    std::vector<Candidate> candidates_;
    // In each surface's own axes.
    std::vector<Triangle> triangles_;
    bool gathered_ = false;
    bool holdsBodies_ = false;
};

}  // namespace engine
