#include "engine/physics/simulation/box_overlap.h"

namespace engine {
namespace {

// Keeps the test of an axis across two nearly parallel edges from deciding on rounding errors.
constexpr btScalar parallelRoom = 1e-6f;

// The second box's axes and centre in the first's, for the test of separating axes.
struct Placing {
    btMatrix3x3 turn;
    btMatrix3x3 size;  // the magnitudes of turn, a little enlarged
    btVector3 centre;
};

Placing placingOf(const btTransform& first, const btTransform& second) {
    Placing placing{.turn = first.getBasis().transposeTimes(second.getBasis()),
                    .centre = (second.getOrigin() - first.getOrigin()) * first.getBasis()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            placing.size[row][column] = btFabs(placing.turn[row][column]) + parallelRoom;
    }
    return placing;
}

// Whether one of the fifteen axes that can part two boxes parts these.
bool areParted(const btVector3& a, const btVector3& b, const Placing& placing) {
    const btMatrix3x3 &r = placing.turn, &s = placing.size;
    const btVector3& t = placing.centre;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(t[i]) > a[i] + b.dot(s[i])) return true;
        const btScalar along = t[0] * r[0][i] + t[1] * r[1][i] + t[2] * r[2][i];
        if (btFabs(along) > a[0] * s[0][i] + a[1] * s[1][i] + a[2] * s[2][i] + b[i]) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar reach =
                a[i1] * s[i2][j] + a[i2] * s[i1][j] + b[j1] * s[i][j2] + b[j2] * s[i][j1];
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return true;
        }
    }
    return false;
}

}  // namespace

BoxOverlap overlapOfBoxes(const btBoxShape& first, const btTransform& firstPose,
                          const btBoxShape& second, const btTransform& secondPose) {
    const Placing placing = placingOf(firstPose, secondPose);
    if (areParted(first.getHalfExtentsWithMargin(), second.getHalfExtentsWithMargin(), placing)) {
        return BoxOverlap::apart;
    }
    const btVector3 firstCore = first.getHalfExtentsWithoutMargin();
    const btVector3 secondCore = second.getHalfExtentsWithoutMargin();
    const bool haveCores =
        firstCore[firstCore.minAxis()] >= 0 && secondCore[secondCore.minAxis()] >= 0;
    return haveCores && !areParted(firstCore, secondCore, placing) ? BoxOverlap::overlapping
                                                                   : BoxOverlap::unsure;
}

}  // namespace engine
