#include "driver/pilot/flight_plans.h"
#include "game/core/course/course_triggers.h"
#include "game/core/course/tutorial.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace tools::plans {
namespace {

using namespace engine;
using namespace game;

constexpr float lessonSpeed = 22;
constexpr float dawdlingSpeed = 14;

// The rotor is above the pivot, so the pivot goes a little below the middle of a ring.
Vec3 aimPointOf(const CheckWarn& ring) {
    return ring.object().position() - worldUp;
}

// Returns once the ring has counted. After a miss it goes round again.
void passRing(Pilot& pilot, const CheckWarn& ring, float speed) {
    constexpr float runUp = 35, beyond = 6;
    const Vec3 through = ring.object().forward();
    pilot.flyThrough(aimPointOf(ring), speed);
    if (ring.isActive) pilot.flyThrough(aimPointOf(ring) + through * beyond, speed);
    if (ring.isActive) pilot.travelTo(aimPointOf(ring) - through * runUp);
}

// Takes the stars that are nearer than the next ring.
void collectStarsOnTheWay(Pilot& pilot, const CheckMain& course) {
    const Vec3 ring = course.currentCheck->object().position();
    for (const Ref<CheckStar>& star : course.object().findAllBelow<CheckStar>()) {
        const Vec3 place = star->object().position();
        if (!star->already &&
            distance(pilot.position(), place) < distance(pilot.position(), ring)) {
            pilot.collect(star->object());
        }
    }
}

// Tries each control when it is taught, gently enough to stay near the heliport.
void takeLesson(Pilot& pilot, int lesson) {
    constexpr float height = 12, nudge = 3;
    const Tutorial& lessons = missionScript<Tutorial>();
    if (lesson == Tutorial::climbing) pilot.hoverAt(pilot.position() + worldUp * height);
    if (lesson == Tutorial::strafing || lesson == Tutorial::flying)
        pilot.hoverAt(pilot.position() + Vec3(nudge, 0, nudge));
    if (lesson == Tutorial::turning) pilot.approach(pilot.position(), pilot.heading() + 90);
    pilot.waitUntil([&] { return lessons.Step != lesson; });
}

}  // namespace

void ringCourse(Pilot& pilot) {
    const CheckMain& course = missionScript<CheckMain>();
    const float speed = pilot.sloppy ? dawdlingSpeed : pilot.helicopter().FORWARD_MAXSPEED;
    while (!course.isFinnished) passRing(pilot, *course.currentCheck, speed);
    pilot.landOnEndPad();
}

void tutorial(Pilot& pilot) {
    const Tutorial& lessons = missionScript<Tutorial>();
    while (lessons.isActive) takeLesson(pilot, lessons.Step);

    const CheckMain& course = missionScript<CheckMain>();
    while (!course.isFinnished) {
        if (!pilot.sloppy) collectStarsOnTheWay(pilot, course);
        passRing(pilot, *course.currentCheck, lessonSpeed);
    }
    pilot.landOnEndPad();
}

}  // namespace tools::plans
