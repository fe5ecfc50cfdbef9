#include "content/maps/canyon/canyon.h"
#include "content/missions/courses/courses.h"
#include "content/missions/courses/lessons.h"

namespace content {

// A left-hand circuit from the airstrip, out to the canyon's rim and round the Chimney.
MissionDefinition canyonTutorial() {
    using namespace canyon::places;
    constexpr Vec3 ringsFromStart[] = {{10, 24, 150},   {-15, 30, 270},  {-110, 34, 350},
                                       {-235, 34, 305}, {-270, 30, 170}, {-180, 22, 50}};
    Path rings;
    for (const Vec3 offset : ringsFromStart) rings.push_back(start.moved(offset));
    return lessonsAt({.start = start, .rings = rings, .endPad = visitorsPad});
}

}  // namespace content
