/*
 * Lays out the rings of a course and links them into a list that CheckMain follows from its first
 * check. Each ring has a visible hoop with a halo, a trigger gate to fly through and, if rims
 * count, a circle of small triggers for touching it. All its parts are sized in ring radii and
 * scaled together by the ring object.
 */
#include "content/missions/courses/ring_course.h"

#include "content/models/kit/solids.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "game/core/course/course_triggers.h"

namespace content {
namespace {

constexpr Color nextRing = Color::hex(0xffa21e);
constexpr Color laterRing = Color::hex(0xdfe9f5);

// In ring radii. The gate lies behind the ring, so that the nose reaches it about when the rotor
// is in the ring; only then does the ring go, and its rim with it.
constexpr float gateSetBack = 0.45f;
constexpr float rimRadius = 0.055f;
constexpr int rimPieces = 16;

// One mesh serves every ring. The cylinder is laid on its side so that its axis runs along the
// line of flight; in a ring of radius 13 it sits 5.85 m from the ring's plane.
const SharedMesh& gate() {
    static const SharedMesh mesh =
        share(cylinder(1, 0.2f).turned({90, 0, 0}).at({0, 0, gateSetBack}));
    return mesh;
}

void addRim(Object& ring) {
    for (int piece = 0; piece < rimPieces; ++piece) {
        const Quat turn = fromAngles({0, 0, 360.0f * piece / rimPieces});
        // The pieces are centred at 1.055 radii, so that their inner side just touches the opening
        // at 1 and a clean pass stays clear of them.
        Object& rim = ring.addChild("Rim", {turn * worldRight * (1 + rimRadius), turn});
        // Each covers a sixteenth of the circle, about 0.39, plus a cap's radius at either end, so
        // that neighbours overlap and leave no gap.
        rim.add<Collider>({.shape = CapsuleShape{rimRadius, 2 * pi / rimPieces + 2 * rimRadius},
                           .trigger = true});
        rim.add<ConeTouched>();
    }
}

CheckWarn& addRing(MissionBuilder& mission, const Place& place, const RingCourse& course) {
    static const SharedMaterial paint = makeMaterial({.shading = Shading::unlit});
    Object& ring = mission.point("Ring", place);
    // Children inherit this scale, so the rim and halo must be given in ring radii, not metres.
    ring.setLocalScale(Vec3(course.radius));
    ring.layer = layers::playerZone;
    ring.add<MeshView>(markers::ring(), paint);
    ring.addChild("torusgrand").add<MeshView>(markers::ringHalo(), markers::glowing(colors::white));
    ring.add<Collider>({.shape = MeshShape{gate()}, .trigger = true});
    if (course.rimsCount) addRim(ring);

    CheckWarn& check = ring.add<CheckWarn>();
    check.color1 = nextRing;
    check.color2 = laterRing.withAlpha(0);
    return check;
}

}  // namespace

CheckMain& addRingCourse(MissionBuilder& mission, const RingCourse& course) {
    CheckMain& script = mission.script<CheckMain>(sounds::ring);
    script.audioStar = mission.sound(sounds::star);
    // Points at the slot that the next ring goes into: first the script's own, then nextCheck of
    // the ring just made. The rings are thus chained in the order of the course, the last one's
    // link is left unset, and a course without rings leaves firstCheck untouched.
    Ref<CheckWarn>* link = &script.firstCheck;
    for (const Place& place : course.rings) {
        *link = addRing(mission, place, course);
        link = &(*link)->nextCheck;
    }
    return script;
}

}  // namespace content
