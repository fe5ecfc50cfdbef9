/*
 * The wheel turns by the change in the finger's angle from one touch to the next, so taking hold
 * of it anywhere does not make it jump. The angle is summed in UpdateMe, runs back in onFrame and
 * is drawn in onDraw.
 */
#include "game/helicopter/controls/spare_widgets/gui_steer_wheel.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/painter.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/interface/interface_scale.h"

namespace game {
namespace {

// Of the wheel's width. On the hub a small slip would be a large turn.
constexpr float hubShare = 0.1f;

}  // namespace

void GuiSteerWheel::StartMe() {
    ScreenPicture& myGui = *object().get<ScreenPicture>();
    start(myGui.pixelRect);
    wheelPosition = touchZone;
    // Touches count y from the bottom, drawing from the top: on a screen 600 high, a zone reaching
    // up to 150 is drawn from 450.
    wheelPosition.y = screenHeight() - touchZone.farCorner().y;
    wheelAngle = 0;
    wheelTexture = myGui.picture;
    myGui.setEnabled(false);
}

void GuiSteerWheel::UpdateMe(const Touch& touch) {
    if (!track(touch)) return;
    const Vec2 arm = touch.position - touchZone.centre();
    const float fingerAngle = angleBetween(worldUp, Vec3(arm, 0));
    if (status == Config::touchMove && length(arm) > hubShare * touchZone.width) {
        // The finger's angle grows to either side of straight up, so its change is negated on the
        // left: 30 to 40 degrees adds 10 on the right and takes off 10 on the left.
        wheelAngle = clamp(wheelAngle + (fingerAngle - wheelTempAngle) * sign(arm.x), -maximumAngle,
                           maximumAngle);
    }
    // Also kept on landing and over the hub, so that the next move is measured from there.
    wheelTempAngle = fingerAngle;
    position = wheelAngle / maximumAngle;
}

void GuiSteerWheel::reset() {
    TouchWidget::reset();
    position = 0;
}

void GuiSteerWheel::onFrame() {
    if (status == Config::touchNone)
        wheelAngle = moveToward(wheelAngle, 0, wheelFreeSpeed * frameTime());
}

void GuiSteerWheel::onDraw(Painter& painter) {
    const auto tint = painter.tinted(colorAlpha);
    const auto turn = painter.rotated(wheelAngle, wheelPosition.centre());
    painter.picture(wheelPosition, wheelTexture);
}

}  // namespace game
