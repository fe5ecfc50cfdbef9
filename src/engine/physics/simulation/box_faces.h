// The corners and the lowest face of a box, as the tests against the ground take them.
#pragma once

#include <cmath>

#include <LinearMath/btMatrix3x3.h>

namespace engine {

// One of the eight corners of a box with these half extents, by the bits of `index`.
inline btVector3 cornerOf(const btVector3& half, int index) {
    return {index & 1 ? half.x() : -half.x(), index & 2 ? half.y() : -half.y(),
            index & 4 ? half.z() : -half.z()};
}

// The face of a box that looks most nearly down: along `axis`, on the side of `side`.
struct LowestFace {
    int axis;
    float side;
};

inline LowestFace lowestFace(const btMatrix3x3& axes) {
    int lowest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (std::abs(axes[1][axis]) > std::abs(axes[1][lowest])) lowest = axis;
    }
    return {lowest, axes[1][lowest] > 0 ? -1.0f : 1.0f};
}

}  // namespace engine
