/*
 * Ties a point to its parent, which must be an object with a Waypoints_Holder, and lets it be
 * dropped to the ground and drawn.
 */
#include "game/ai/lanes/waypoint.h"

#include "engine/render/graphics.h"
#include "game/ai/lanes/waypoints_holder.h"

namespace game {
namespace {

constexpr float deeperThanAnyMap = 100'000;

}  // namespace

Waypoints_Holder& Waypoint::lane() const {
    return *object().parent()->get<Waypoints_Holder>();
}

void Waypoint::addWaypoint(bool cameraEditor) {
    lane().addwaypoint(cameraEditor);
}

void Waypoint::ToGround() {
    hit = physics().cast({.from = object().position(), .length = deeperThanAnyMap});
    // Without a hit the point stays where it is, and `hit` is left empty.
    if (hit) object().setPosition(hit->point);
}

void Waypoint::drawGizmo() const {
    if (isTurn) {
        // The default magenta (1, 0, 1) becomes (0.5, 0.25, 1).
        const Color shifted{clamp01(color.r - 0.5f), clamp01(color.g + 0.25f), color.b, color.a};
        debugDrawing().sphere(object().position(), 3 * radius, shifted, Fill::solid);
    } else {
        debugDrawing().box(object().position(), Vec3(radius), color, Fill::solid);
    }
}

}  // namespace game
