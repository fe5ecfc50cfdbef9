/*
 * Turns a plain object into a landing pad and can put a light over it. Sensing the helicopter and
 * bearing its weight are split between two objects, because each object has a single layer.
 */
#include "content/missions/kit/landing_pad.h"

#include "content/missions/kit/distant_marker.h"
#include "content/missions/kit/landing_guide.h"
#include "content/models/markers/markers.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain/bare_ground.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr Vec3 columnSize{5, 70, 5};
constexpr float columnAlpha = 0.5f;
constexpr float fadedOutWithin = 14;
constexpr float fullBeyond = 60;
// The pad with its skirt, and half a tuft, which would lean over the rim.
constexpr float bareRadius = markers::padRadius + 1;

}  // namespace

// The object should already stand in its place and have no mesh or layer of its own that matters,
// since this sets both.
void makeLandingPad(Object& pad, const Model& model) {
    pad.layer = layers::playerZone;
    pad.add<MeshView>(model);
    pad.add<BareGround>({.radius = bareRadius});
    pad.add<Collider>({.shape = MeshShape{markers::padTrigger()}, .trigger = true});

    // The solid part sits on the ground layer, apart from the pad's trigger in the player's zone.
    Object& deck = pad.addChild("Deck");
    deck.layer = layers::ground;
    deck.add<Collider>({.shape = MeshShape{markers::padSolid()}});
    pad.add<LandingGuide>();
}

Object& addLightColumn(Object& pad, Color color) {
    Object& column = pad.addChild("LightColumn", {.scale = columnSize});
    // Measured along the ground from the camera: unseen within 14 m, half faded in at 37 and full
    // from 60. Height makes no difference, so it stays hidden from high above too.
    column.add<DistantMarker>(
        Surface{markers::lightColumn(), markers::glowing(color.withAlpha(columnAlpha))},
        fadedOutWithin, fullBeyond);
    return column;
}

}  // namespace content
