/*
 * Turns touches on a picture into a position, and for the stick also into a knob offset. StartMe
 * must run before touches arrive, since it sets the centre and half sizes that the later
 * arithmetic uses.
 */
#include "game/helicopter/controls/gui_pad.h"

#include "engine/ui/widgets/screen_picture.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

void TouchPad::startOnPicture() {
    myGui = object().get<ScreenPicture>();
    start(myGui->pixelRect);
    guiCenter = touchZone.centre();
    touchZoneWDiv2 = touchZone.width / 2;
    touchZoneHDiv2 = touchZone.height / 2;
}

void TouchPad::reset() {
    TouchWidget::reset();
    position = Vec2(0);
}

Vec2 TouchPad::normalised(Vec2 point) const {
    // On a zone 200 wide, 50 right of the centre gives 0.5, and 150 right is held at 1.
    return glm::clamp((point - guiCenter) / Vec2(touchZoneWDiv2, touchZoneHDiv2), -1.0f, 1.0f);
}

void GuiPad::UpdateMe(const Touch& touch) {
    if (track(touch)) position = Normalize ? normalised(touch.position) : touch.position;
}

void GuiPadXY::StartMe(float sizePad) {
    constexpr float knobShare = 0.25f;
    startOnPicture();
    guiMobilePad = object().findChild("MobilePad")->get<ScreenPicture>();
    mobilePadWidth = sizePad * knobShare;
    cercleMobilePadRayon = touchZoneHDiv2;
    // The rest place must be known before reset(), which puts the knob there.
    MobilePadRect = Rect::around(guiCenter, Vec2(mobilePadWidth));
    reset();
}

void GuiPadXY::UpdateMe(const Touch& touch) {
    // A lift counts even under the control lock, or the stick would stay held.
    if (!HelicopterController::canControl && !touch.lifted()) return;
    if (!track(touch)) return;
    position = targetPosition = normalised(touch.position);
    // On a lift only the knob returns to the centre; position keeps the last point until the pad
    // is reset.
    placeKnob(touch.lifted() ? Vec2(0) : touch.position - guiCenter);
}

void GuiPadXY::onApplicationPause(bool paused) {
    // Acts on resuming, so that a stick held before the pause does not stay pushed.
    if (!paused) reset();
}

void GuiPadXY::reset() {
    TouchPad::reset();
    targetPosition = Vec2(0);
    // The knob is unknown until StartMe, and a resume may come before that.
    if (guiMobilePad) placeKnob(Vec2(0));
}

void GuiPadXY::placeKnob(Vec2 offset) {
    const Vec2 half(touchZoneWDiv2, touchZoneHDiv2);
    // With a radius of 50, an offset of (60, 80) is 100 long and shrinks to (30, 40). This limits
    // the knob only: position is clamped for each axis apart.
    cercleMobilePad = isCircle ? unit(offset) * std::min(length(offset), cercleMobilePadRayon)
                               : glm::clamp(offset, -half, half);
    guiMobilePad->pixelRect = MobilePadRect.moved(cercleMobilePad);
}

}  // namespace game
