/*
 * Fills two tables over one full turn and answers by lookup, without interpolation. InitTab has to
 * run first: until then the tables hold zeros, and so do the answers.
 */
#include "game/core/utilities/cos_sin_fast.h"

#include "game/core/state/config.h"

namespace game {
namespace {

int entryOf(float radians) {
    const int entry = static_cast<int>(wrap(radians, Config::TwoPi) * CosSinFast::mconst);
    // Rounding can carry an angle just short of a full turn to entry 1024, one past the end.
    return std::min(entry, CosSinFast::lookupTableSize - 1);
}

}  // namespace

void CosSinFast::InitTab() {
    mconst = lookupTableSize / Config::TwoPi;
    float angle = 0;
    for (int entry = 0; entry < lookupTableSize; ++entry) {
        mSin[entry] = std::sin(angle);
        mCos[entry] = std::cos(angle);
        angle += Config::TwoPi / lookupTableSize;
    }
}

float CosSinFast::Sine(float radians) {
    return mSin[entryOf(radians)];
}

float CosSinFast::Cose(float radians) {
    return mCos[entryOf(radians)];
}

}  // namespace game
