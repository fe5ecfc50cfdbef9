/*
 * Turns a start, a path of rings and an end pad into a mission. Nothing is built until the mission
 * calls the stored function, which lays the ring course, sets two stars beside it and the pad at
 * its end, and then adds the Tutorial with its start position and its picture of a hand.
 */
#include "content/missions/courses/lessons.h"

#include "content/missions/courses/ring_course.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/course/course_triggers.h"
#include "game/core/course/tutorial.h"

namespace content {
namespace {

constexpr float ringRadius = 13;
constexpr float heightAfterLessons = 14;
constexpr float starDetour = 20;
constexpr int handDepth = 8;

// Each ring is turned to the path's direction at its own point, so that the course is flown
// squarely through it.
std::vector<Place> facingAlong(const Path& path) {
    std::vector<Place> places;
    for (std::size_t index = 0; index < path.size(); ++index) {
        places.push_back({path[index], headingOf(directionAt(path, index))});
    }
    return places;
}

// Halfway between two rings and a little off the line.
Vec3 starAfter(const Path& rings, std::size_t ring) {
    // Right is meant as seen on the way to the next ring, which is the outer side of a left-hand
    // circuit. It reads rings[ring + 1], so the star after index 3 needs at least five rings.
    return Place{(rings[ring] + rings[ring + 1]) / 2.0f}
        .toward(rings[ring + 1])
        .toTheRight(starDetour);
}

void build(MissionBuilder& mission, const LessonGround& ground) {
    addRingCourse(mission, {.rings = facingAlong(ground.rings), .radius = ringRadius});
    mission.star<CheckStar>(starAfter(ground.rings, 1));
    mission.star<CheckStar>(starAfter(ground.rings, 3));
    mission.endPad({.at = ground.endPad});

    Tutorial& lessons = mission.object().add<Tutorial>();
    lessons.ForceHeliPos = mission.point("ForceHeliPos", ground.start.above(heightAfterLessons));
    lessons.guiHand = mission.root().addChild("Hand").add<ScreenPicture>(
        {.picture = Picture::load("img/controls/hand"), .depth = handDepth});
}

}  // namespace

MissionDefinition lessonsAt(const LessonGround& ground) {
    // Captured by copy, since callers pass a temporary that is gone by the time the mission is
    // built.
    return {.start = ground.start,
            .build = [ground](MissionBuilder& mission) { build(mission, ground); }};
}

}  // namespace content
