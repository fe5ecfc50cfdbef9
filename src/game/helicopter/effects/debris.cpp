#include "game/helicopter/effects/debris.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/layers.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

using OrrinUtils::nbRandom;
using OrrinUtils::nbRandomSens;

constexpr BodyDef looseBody{.mass = 10, .drag = 1};
// A blade or a pane may have no thickness at all.
constexpr float thinnest = 0.1f;

// Impulses.
constexpr int upward = 80;
constexpr int upwardSpread = 10;
constexpr int forward = 20;
constexpr int levelSpread = 50;
constexpr float twist = 30;

ColliderDef boxAround(const Object& object) {
    Bounds bounds;
    for (const Ref<MeshView>& view : object.findAllBelow<MeshView>()) {
        const Pose within = object.pose().toOwn(view->object().pose());
        for (const Surface& surface : view->model().surfaces) {
            if (surface.mesh) bounds.include(surface.mesh->bounds().placed(within));
        }
    }
    if (bounds.empty()) bounds.include(Vec3(0));
    return {.shape = BoxShape{glm::max(bounds.size(), thinnest)}, .centre = bounds.centre()};
}

int randomSideways() {
    const int size = nbRandom(levelSpread);
    return size * nbRandomSens();
}

}  // namespace

Object& throwCopyOf(const Object& part) {
    Object& copy = part.copyLooks();
    // A part that was hidden, as a tail rotor is while it is seen as a blur, flies off whole.
    copy.setActive(true);
    // On the helicopter's own layer it would collect stars and set off zones.
    copy.layer = layers::debris;
    copy.add<Collider>(boxAround(copy));
    Body& body = copy.add<Body>(looseBody);
    body.applyImpulse(Vec3{0, upward + nbRandom(upwardSpread), 0});
    body.applyImpulse(Vec3{randomSideways(), 0, randomSideways() + forward}, Axes::own);
    body.applyAngularImpulse(Vec3{nbRandomSens(), nbRandomSens(), nbRandomSens()} * twist);
    return copy;
}

}  // namespace game
