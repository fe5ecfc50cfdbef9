// The tutorial of either map: the lessons, then six wide rings and two stars.
#pragma once

#include "content/maps/path.h"
#include "content/missions/kit/mission_definition.h"

namespace content {

struct LessonGround {
    Place start;
    Path rings;  // their middles
    Place endPad;
};

MissionDefinition lessonsAt(const LessonGround& ground);

}  // namespace content
