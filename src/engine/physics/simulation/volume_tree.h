// Finds the volumes near a place without looking at the others.
#pragma once

#include <vector>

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

    // Bullet's own walk, in its order, but with a leaf's test and visit in line instead of behind a
    // virtual call, and with a stack that is kept from one walk to the next.
    template <class Visit>
    void forEachIn(const btDbvtVolume& area, Visit visit) const {
        if (!tree_.m_root) return;
        // Kept, as Bullet keeps it, in case a visit changes what the bounds were read from.
        const btDbvtVolume bounds = area;
        // A visit that walks this tree again gets a stack of its own.
        std::vector<const btDbvtNode*> ownStack;
        std::vector<const btDbvtNode*>& stack = walking_ ? ownStack : stack_;
        const bool wasWalking = std::exchange(walking_, true);
        stack.clear();
        stack.push_back(tree_.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (!Intersect(node->volume, bounds)) continue;
            if (node->isinternal()) {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
                continue;
            }
            Volume& volume = *static_cast<Volume*>(node->data);
            if (Intersect(bounds, volume.bounds)) visit(volume);
        }
        walking_ = wasWalking;
    }

private:
    static constexpr float roomToMove = 2;
    static constexpr int bottomUpLimit = 8;

    btDbvt tree_;
    mutable std::vector<const btDbvtNode*> stack_;
    mutable bool walking_ = false;
};

}  // namespace engine
