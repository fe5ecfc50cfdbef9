/*
 * Builds a star out of a still parent, which carries the trigger, and children that are there to
 * be seen. The turning is left to the model below it, so whatever a caller adds to the returned
 * object keeps a steady orientation.
 */
#include "content/missions/kit/flying_star.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/star_glimpse.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/state/layers.h"
#include "game/helicopter/effects/heli_rotate.h"

namespace content {
namespace {

constexpr float starRadius = 3.4f;
// From behind, a star's depth is hard to judge: one that the helicopter grazes is taken.
constexpr float reach = 5.0f;
constexpr float degreesPerSecond = 110;

}  // namespace

Object& addFlyingStar(Object& parent, Vec3 position) {
    Object& star = parent.addChild("Star");
    star.setPosition(position);
    star.layer = layers::playerZone;
    star.add<Collider>({.shape = SphereShape{reach}, .trigger = true});

    // Scale and spin belong to this child, and the glimpse added below it inherits both, which
    // keeps the copy lined up with the star.
    Object& model = star.addChild("Model", {.scale = Vec3(starRadius)});
    model.add<MeshView>(markers::star(), markers::gold());
    model.add<HeliRotateY>(degreesPerSecond);
    addStarGlimpse(model);
    // Hung on the star instead of the model, so the motes neither turn nor grow with it. They
    // start one radius down, at the star's lowest point.
    star.addChild("Glitter", {.position = -worldUp * starRadius})
        .add<ParticleEmitter>(effects::risingMotes(starRadius, palette::yellow));
    return star;
}

}  // namespace content
