#pragma once

#include "content/missions/kit/mission_builder.h"

namespace game {
class CheckMain;
}

namespace content {

struct RingCourse {
    std::vector<Place> rings;  // their middles, each facing the way that it is flown through
    float radius = 10;         // of the opening
    bool rimsCount = false;    // touching one costs a star
};

// The course's script with its rings. The end pad is the caller's.
CheckMain& addRingCourse(MissionBuilder& mission, const RingCourse& course);

}  // namespace content
