// What the wheels of one vehicle may stand on in a step. A single search of the tree finds the
// solids under all of them, and the triangles of the surfaces among those are gathered at once, so
// that each wheel's ray meets only these instead of walking every tree again.
//
// Scenery is gathered with room around the wheels, and kept from one step to the next while the
// wheels stay within that room and no scenery has changed, as gathering its triangles is what
// costs. Bodies move, so they are looked for in every step.
#pragma once

#include <vector>

#include "engine/physics/simulation/volume.h"

namespace engine {

class Footing {
public:
    // What chose the scenery that was gathered: the counts of the simulation's changes to
    // scenery and to its layers by then, and the layer of the wheels. A collider whose object
    // takes another layer is not noticed until the scenery changes.
    struct Sight {
        int sceneryChanges = 0;
        int layerChanges = 0;
        int layer = 0;

        bool operator==(const Sight&) const = default;
    };

    // How far beyond the wheels' reach scenery is gathered.
    static constexpr float room = 1.5f;

    // Forgets the last step's bodies; the scenery stays until it no longer covers the wheels.
    void beginStep();
    bool isGathered() const { return gathered_; }
    // Whether anything gathered in this step belongs to a body, and so may move.
    bool holdsBodies() const { return !bodies_.empty(); }

    // Whether the scenery gathered before still holds all that lies within `reach`.
    bool keepsScenery(const btDbvtVolume& reach, const Sight& sight) const;
    // Forgets the scenery, and gathers anew within `region`, which is in the world's axes.
    void beginScenery(const btDbvtVolume& region, const Sight& sight);
    // In the order the tree gives them, which settles a tie as a search of the tree would. A
    // surface brings its triangles within the region.
    void addScenery(Volume& volume);
    void addBody(Volume& volume) { bodies_.push_back(&volume); }
    void finish() { gathered_ = true; }

    // The nearest hit of a ray within the bounds that were searched.
    std::optional<Hit> nearestHit(const Ray& ray) const;

private:
    struct Surface {
        Volume* volume;
        // A surface's triangles; none for a convex solid.
        std::size_t firstTriangle = 0;
        std::size_t endTriangle = 0;
        // The cells in each row, when the triangles lie two to a cell of a grid, row by row, as
        // a height field gives them: a ray then looks only into the cells under it.
        std::size_t columns = 0;
    };

    // With its bounds, which turn most rays away at little cost.
    struct Triangle {
        btVector3 corners[3];
        btVector3 low;
        btVector3 high;
    };

    // Where a height field put a triangle: its column twice over, plus one for the second of the
    // cell, and its row.
    struct Place {
        int part;
        int row;
    };

    std::size_t columnsOfGrid(const Surface& surface) const;
    // Each triangle of the cells that `low` to `high`, in the surface's axes, lies over.
    template <class Test>
    void forEachInCellsUnder(const Surface& surface, const btVector3& low, const btVector3& high,
                             const Test& test) const;
    std::optional<Hit> hitOnSurface(const Ray& ray, const Surface& surface) const;

    std::vector<Surface> scenery_;
    // In each surface's own axes.
    std::vector<Triangle> triangles_;
    std::vector<Place> places_;
    std::optional<btDbvtVolume> region_;
    Sight sight_;
    std::vector<Volume*> bodies_;
    bool gathered_ = false;
};

}  // namespace engine
