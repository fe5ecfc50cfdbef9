// Volumes filed by their layer, in a tree for each, so that a search walks only the trees of the
// layers that it may meet. The lanes' many waypoints, which spawn boxes alone look for, then cost
// nothing to the cars and sensors that pass over them.
//
// A volume stays under the layer it had when it was last placed: one whose object takes another
// layer while it stands still is filed anew when it next moves or is switched on.
#pragma once

#include <array>
#include <bit>

#include "engine/physics/simulation/volume_tree.h"

namespace engine {

class LayeredTrees {
public:
    // Adds the volume, or follows it to its new bounds and layer.
    void place(Volume& volume) {
        if (volume.leaf && volume.filedLayer != volume.layer()) remove(volume);
        volume.filedLayer = volume.layer();
        trees_.at(volume.filedLayer).place(volume);
        filled_ |= maskOf(volume.filedLayer);
    }

    void remove(Volume& volume) { trees_.at(volume.filedLayer).remove(volume); }

    void balance() {
        for (VolumeTree& tree : trees_) tree.balance();
    }

    // Layer by layer, lowest first, and within a layer in its tree's order.
    template <class Visit>
    void forEachIn(const btDbvtVolume& area, LayerMask layers, Visit visit) const {
        for (LayerMask left = layers & filled_; left != 0; left &= left - 1)
            trees_[std::countr_zero(left)].forEachIn(area, visit);
    }

private:
    std::array<VolumeTree, layerCount> trees_;
    // The layers that have ever had a volume.
    LayerMask filled_ = 0;
};

}  // namespace engine
