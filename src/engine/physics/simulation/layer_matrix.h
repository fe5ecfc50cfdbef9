// Which layers meet, for contacts and triggers alike. It is always symmetric.
#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {

class LayerMatrix {
public:
    bool meet(int first, int second) const { return !hasLayer(apart_.at(first), second); }
    LayerMask meetsOf(int layer) const { return ~apart_.at(layer); }

    void set(int first, int second, bool meet) {
        setOneWay(first, second, meet);
        setOneWay(second, first, meet);
        ++changes_;
    }

    // How many times it has been set, so that what was chosen by it can tell it is old.
    int changes() const { return changes_; }

private:
    void setOneWay(int from, int to, bool meet) {
        LayerMask& apart = apart_.at(from);
        apart = meet ? apart & ~maskOf(to) : apart | maskOf(to);
    }

    std::array<LayerMask, layerCount> apart_{};
    int changes_ = 0;
};

}  // namespace engine
