/*
 * Controls a faint copy of a star that shows through the helicopter. Each frame first sets the
 * copy's opacity from the helicopter's distance; then, before drawing, a ray from the camera may
 * set it back to 0. That order matters, as the ray's answer is not kept and the next frame starts
 * afresh.
 */
#include "content/missions/kit/star_glimpse.h"

#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/layers.h"

namespace content {

void StarGlimpse::onFrame() {
    if (!helicopter_) helicopter_ = findObject("Player");
    // Without a helicopter the distance is infinite, which makes the opacity 0. At 37.5 m, halfway
    // between the limits, it is 0.225.
    const float away =
        helicopter_ ? distance(helicopter_->position(), object().position()) : INFINITY;
    object().get<MeshView>()->opacity = opacity * (1 - smoothStep(wholeWithin, showWithin, away));
}

// One ray, and only in a frame that is drawn while the copy shows.
void StarGlimpse::beforeDrawing() {
    MeshView& copy = *object().get<MeshView>();
    if (copy.opacity <= 0) return;
    if (!camera_) camera_ = findMainCamera();
    if (!camera_) return;
    const Vec3 eye = camera_->object().position(), star = object().position();
    const Ray sightline{.from = eye,
                        .direction = star - eye,
                        .length = distance(eye, star),
                        .layers = layers::scenery};
    // Just the scenery's layer is tested, so the helicopter in between does not hide the copy.
    if (physics().cast(sightline)) copy.opacity = 0;
}

void addStarGlimpse(Object& model) {
    // Made once and shared by every glimpse, so a change to it at run time would show on all of
    // them.
    static const SharedMaterial material = [] {
        SharedMaterial glowing = markers::glowing(palette::yellow);
        glowing->alwaysInFront = true;
        return glowing;
    }();
    Object& glimpse = model.addChild("Glimpse");
    glimpse.layer = layers::plain;
    // Starts unseen, until the first onFrame has measured the distance.
    glimpse.add<MeshView>({.surfaces = {{markers::star(), material}}}).opacity = 0;
    glimpse.add<StarGlimpse>();
}

}  // namespace content
