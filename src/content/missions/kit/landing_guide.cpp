/*
 * Shows a hoop over a landing pad at the helicopter's height while it approaches. Two rings of the
 * same size, one white and one green, hang under one parent, and every frame the helicopter's
 * offset from the pad decides whether the parent shows, which ring is on and how opaque both are.
 */
#include "content/missions/kit/landing_guide.h"

#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

// The rim of the trigger that a landing has to be inside.
constexpr float hoopRadius = markers::padRadius - 1;
constexpr float hoopAlpha = 0.7f;

Object& addHoop(Object& hoop, std::string name, Color color) {
    Object& ring = hoop.addChild(std::move(name), {.scale = Vec3(hoopRadius)});
    ring.layer = layers::plain;
    ring.add<MeshView>(
        {.surfaces = {{markers::landingHoop(), markers::glowing(color.withAlpha(hoopAlpha))}}});
    return ring;
}

}  // namespace

void LandingGuide::beforeFirstFrame() {
    hoop_ = object().addChild("LandingGuide");
    rim_ = addHoop(*hoop_, "Rim", palette::white);
    target_ = addHoop(*hoop_, "Over", palette::green);
    // Needed so that no hoop shows while the helicopter has yet to be found, since onFrame returns
    // early until then.
    show(false, false, 0);
}

void LandingGuide::onFrame() {
    if (!helicopter_) helicopter_ = findOn<HelicopterController>("Player");
    if (!helicopter_) return;
    const Vec3 pad = object().position();
    const Vec3 flying = helicopter_->object().position();
    const float away = length(flat(flying - pad));
    const float height = flying.y - pad.y;
    // The height must be above 0, so there is no hoop for a helicopter level with the pad or below
    // it.
    const bool near =
        !helicopter_->IsOnGround && away < showWithin && height > 0 && height < highest;
    // Centred on the pad, with just the height taken from the helicopter: the gap between the two
    // is what the player has to close.
    if (near) hoop_->setPosition({pad.x, flying.y, pad.z});
    // Whole up to 60 m and gone at 80, so 70 m away gives an opacity of 0.5.
    show(near, near && away < overWithin, 1 - smoothStep(wholeWithin, showWithin, away));
}

void LandingGuide::show(bool shown, bool over, float opacity) {
    shown_ = shown;
    over_ = over;
    hoop_->setActive(shown);
    rim_->setActive(!over);
    target_->setActive(over);
    for (Object* ring : {rim_.get(), target_.get()}) ring->get<MeshView>()->opacity = opacity;
}

}  // namespace content
