// Finds the volumes near a place without looking at the others.
#pragma once

#include "engine/physics/simulation/volume.h"

namespace engine {

class VolumeTree {
public:
    // Adds the volume, or follows it to its new bounds.
    void place(Volume& volume) {
        btDbvtVolume room = volume.bounds;
        if (volume.leaf) {
            tree_.update(volume.leaf, room, roomToMove);
        } else {
            volume.leaf = tree_.insert(room, &volume);
        }
    }

    void remove(Volume& volume) {
        if (volume.leaf) tree_.remove(std::exchange(volume.leaf, nullptr));
    }

    // Worth its cost after many volumes have been added.
    void balance() { tree_.optimizeTopDown(bottomUpLimit); }

    template <class Visit>
    void forEachIn(const btDbvtVolume& bounds, Visit visit) const {
        struct Visitor : btDbvt::ICollide {
            Visitor(const btDbvtVolume& bounds, Visit& visit) : bounds(bounds), visit(visit) {}

            void Process(const btDbvtNode* leaf) override {
                Volume& volume = *static_cast<Volume*>(leaf->data);
                if (Intersect(bounds, volume.bounds)) visit(volume);
            }

            const btDbvtVolume& bounds;
            Visit& visit;
        } visitor(bounds, visit);
        tree_.collideTV(tree_.m_root, bounds, visitor);
    }

private:
    static constexpr float roomToMove = 2;
    static constexpr int bottomUpLimit = 8;

    btDbvt tree_;
};

}  // namespace engine
