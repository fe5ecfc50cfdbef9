// Sines and cosines from tables, for the physics step, where a third of a degree is exact enough.
#pragma once

#include <array>

namespace game {

struct CosSinFast {
    CosSinFast() = delete;

    static constexpr int lookupTableSize = 1024;
    static inline std::array<float, lookupTableSize> mSin{};
    static inline std::array<float, lookupTableSize> mCos{};
    static inline float mconst = 0;  // entries per radian

    static void InitTab();
    static float Sine(float radians);
    static float Cose(float radians);
};

}  // namespace game
