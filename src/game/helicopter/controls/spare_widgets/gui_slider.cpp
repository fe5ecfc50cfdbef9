/*
 * A touch sets position from its place in the zone, and the knob is moved separately, in pixels
 * from the centre. Letting go centres the knob at once.
 */
#include "game/helicopter/controls/spare_widgets/gui_slider.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/screen_picture.h"

namespace game {
namespace {

constexpr float knobShareOfBreadth = 0.8f;
constexpr float returnRate = 5;

}  // namespace

void GuiSlider::StartMe() {
    startOnPicture();
    guiMobilePad = object().findChild("MobilePad")->get<ScreenPicture>();
    // The index 1 - axis_ picks the side across the slide.
    mobilePadWidth = touchZone.size()[1 - axis_] * knobShareOfBreadth;
    reset();
}

void GuiSlider::UpdateMe(const Touch& touch) {
    if (!track(touch)) return;
    position = targetPosition = normalised(touch.position);
    placeKnob(touch.lifted() ? 0 : (touch.position - guiCenter)[axis_]);
}

void GuiSlider::reset() {
    TouchPad::reset();
    targetPosition = Vec2(0);
    // A reset may come before StartMe has found the knob.
    if (guiMobilePad) placeKnob(0);
}

void GuiSlider::placeKnob(float offset) {
    // A zone 200 by 50 has a knob of 40 and a travel of 80 each way. The 0 keeps clamp's limits in
    // order when the zone is shorter than the knob.
    const float travel = std::max((touchZone.size()[axis_] - mobilePadWidth) / 2, 0.0f);
    Vec2 centre = guiCenter;
    centre[axis_] += clamp(offset, -travel, travel);
    guiMobilePad->pixelRect = Rect::around(centre, Vec2(mobilePadWidth));
}

void GuiPadHorizontale::onFrame() {
    if (status == Config::touchNone)
        position.x = moveToward(position.x, 0, returnRate * frameTime());
}

}  // namespace game
