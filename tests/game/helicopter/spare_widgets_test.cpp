/*
 * Feeds hand-made touches to the spare on-screen widgets and checks the value each one reports and
 * where its knob ends up. The widgetOver helper puts a widget over a pixel area and starts it;
 * tests then call UpdateMe with touch phases in the order began, moved, ended, or let time run to
 * see a widget return to rest.
 */
#include "engine/ui/widgets/screen_picture.h"
#include "game/helicopter/controls/spare_widgets/gui_pad_throtle.h"
#include "game/helicopter/controls/spare_widgets/gui_slider.h"
#include "game/helicopter/controls/spare_widgets/gui_steer_wheel.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using enum Touch::Phase;

class SpareWidgets : public EngineTest {
protected:
    template <class Widget>
    Widget& widgetOver(Rect area) {
        Object& object = createObject("Widget");
        object.add<ScreenPicture>({.picture = Picture::solid(), .pixelRect = area});
        object.addChild("MobilePad").add<ScreenPicture>();
        Widget& widget = object.add<Widget>();
        widget.StartMe();
        runFrames(1);
        return widget;
    }
};

TEST_F(SpareWidgets, SlidersKeepTheirKnobOnItsRail) {
    GuiPadVertical& upright = widgetOver<GuiPadVertical>({0, 0, 50, 200});
    // The rail is 200 high with its middle at 100, so a touch at 150 gives (150 - 100) / 100 =
    // 0.5.
    upright.UpdateMe({1, {25, 150}, began});
    EXPECT_EQ(upright.position.y, 0.5f);
    upright.UpdateMe({1, {400, 900}, moved});
    // The finger is far outside, but the knob stops flush with the top, 160 + 40 = 200, and stays
    // centred across the width.
    EXPECT_EQ(upright.guiMobilePad->pixelRect, (Rect{5, 160, 40, 40}));
    upright.UpdateMe({1, {400, 900}, ended});
    EXPECT_EQ(upright.guiMobilePad->pixelRect.centre(), Vec2(25, 100));

    GuiPadHorizontale& level = widgetOver<GuiPadHorizontale>({0, 0, 200, 50});
    level.position.x = 1;
    run(0.1f);
    EXPECT_NEAR(level.position.x, 0.5f, 1e-3f);
}

TEST_F(SpareWidgets, TheThrottleFollowsAtItsOwnPaceAndStays) {
    GuiPadThrotle& throttle = widgetOver<GuiPadThrotle>({0, 100, 50, 100});
    // The widget begins at 100, so this touch is 15 below its lower edge.
    throttle.UpdateMe({1, {25, 85}, began});
    EXPECT_EQ(throttle.status, Config::touchDown) << "it can be grabbed from below";
    throttle.UpdateMe({1, {25, 160}, moved});
    // One update moves the value by 0.05 only, however far the finger has jumped.
    EXPECT_FLOAT_EQ(throttle.position.y, 0.05f);
    for (int frame = 0; frame < 20; ++frame) throttle.UpdateMe({1, {25, 0}, moved});
    throttle.ResetPad();
    EXPECT_FLOAT_EQ(throttle.position.y, 0.5f);
    EXPECT_FLOAT_EQ(throttle.guiMobilePad->pixelRect.centre().y, 160);
}

TEST_F(SpareWidgets, TheWheelTurnsWithTheFingerAndSpinsBack) {
    GuiSteerWheel& wheel = widgetOver<GuiSteerWheel>({0, 0, 200, 200});
    wheel.UpdateMe({1, {100, 190}, began});
    // About the centre (100, 100) the finger goes from straight above to straight left, a quarter
    // turn. The reported position is the angle over 250: -90 / 250 = -0.36.
    wheel.UpdateMe({1, {10, 100}, moved});
    EXPECT_NEAR(wheel.position, -90.0f / 250, 1e-4f);
    wheel.UpdateMe({1, {99, 95}, moved});
    EXPECT_NEAR(wheel.wheelAngle, -90, 1e-3f) << "the hub does not turn it";
    wheel.ResetPad();
    run(0.1f);
    // It has turned back 80 degrees in a tenth of a second.
    EXPECT_NEAR(wheel.wheelAngle, -10, 0.1f);
}

}  // namespace
}  // namespace game
