#include "content/maps/coast/coast.h"
#include "content/missions/courses/courses.h"
#include "content/missions/courses/lessons.h"

namespace content {

// A left-hand circuit of the meadows between the heliport and the river.
MissionDefinition coastTutorial() {
    using namespace coast::places;
    constexpr Vec3 ringsFromStart[] = {{-10, 24, 150},  {-60, 30, 255}, {-165, 34, 275},
                                       {-245, 32, 185}, {-235, 28, 65}, {-145, 22, 30}};
    Path rings;
    for (const Vec3 offset : ringsFromStart) rings.push_back(start.moved(offset));
    return lessonsAt({.start = start, .rings = rings, .endPad = heliportApron});
}

}  // namespace content
