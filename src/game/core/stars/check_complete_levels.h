// Counts each map's won missions and their stars from the stored ratings. A map that has once been
// found complete stays so for the life of the process.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

// On "GarageAnalyticsTest".
class checkCompleteLevels : public Component {
public:
    // Before the garage looks at its locks.
    static constexpr int priority = -30;

    static inline bool& map1Complete = processWide(false);
    static inline bool& map2Complete = processWide(false);

    int completeMap1 = 0;
    int completeMap2 = 0;
    int stars1 = 0;
    int stars2 = 0;
    std::vector<int> tabStar;

    void beforeFirstFrame() override { checkArray(); }
    void checkArray();
};

// Has the count made when its scene begins.
class checkMapComplete : public Component {
public:
    void beforeFirstFrame() override;
};

}  // namespace game
