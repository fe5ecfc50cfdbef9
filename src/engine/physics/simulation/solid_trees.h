// The solids in two trees: those of bodies, which move in every step, and the scenery, which
// seldom does. A body's move then updates a small tree, and a search for bodies alone, as a car's
// for what it may stand on, walks only that.
//
// A volume stays in the tree that it was last placed in: one that joins or leaves a body moves over
// when it is next placed, which the simulation does before it is next searched for.
#pragma once

#include "engine/physics/simulation/volume_tree.h"

namespace engine {

class SolidTrees {
public:
    // Adds the volume, or follows it to its new bounds and tree.
    void place(Volume& volume) {
        const bool onBody = volume.rigid != nullptr;
        if (volume.leaf && volume.filedOnBody != onBody) remove(volume);
        volume.filedOnBody = onBody;
        treeFor(onBody).place(volume);
    }

    void remove(Volume& volume) { treeFor(volume.filedOnBody).remove(volume); }

    void balance() {
        scenery_.balance();
        bodies_.balance();
    }

    // The scenery first, then the bodies.
    template <class Visit>
    void forEachIn(const btDbvtVolume& area, Visit visit) const {
        scenery_.forEachIn(area, visit);
        bodies_.forEachIn(area, visit);
    }

    const VolumeTree& scenery() const { return scenery_; }
    const VolumeTree& bodies() const { return bodies_; }

private:
    VolumeTree& treeFor(bool onBody) { return onBody ? bodies_ : scenery_; }

    VolumeTree scenery_;
    VolumeTree bodies_;
};

}  // namespace engine
