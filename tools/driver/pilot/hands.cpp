#include "driver/pilot/hands.h"

#include "engine/ui/pointer_tracker.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/state/phase.h"
#include "game/helicopter/controls/input_gyro.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"

namespace tools {
namespace {

using namespace engine;
using namespace game;
using Kind = PointerEvent::Kind;

constexpr int buttonFinger = 3;

const ManageGUI& layout() {
    return *findOn<ManageGUI>("GuiControl");
}

}  // namespace

void Hands::hold(const Sticks& sticks) {
    device().isTouch() ? holdPads(sticks) : holdKeys(sticks);
}

void Hands::holdKeys(const Sticks& sticks) {
    driver_.holdAxis(Axis::vertical, sticks.forward);
    driver_.holdAxis(Axis::horizontal, sticks.turn);
    driver_.holdAxis(Axis::vertical2, sticks.climb);
    driver_.holdAxis(Axis::horizontal2, sticks.strafe);
}

void Hands::holdPads(const Sticks& sticks) {
    // A thumb that lands during the control lock would not be followed.
    if (!HelicopterController::canControl) return;
    const bool swapped = Config::PadMode == padModeSwapped;
    push(left_, *layout().guiLeftPad, {swapped ? sticks.turn : sticks.strafe, sticks.climb});
    if (Config::PadMode == padModeTilt) return tilt(sticks.forward, sticks.turn);
    push(right_, *layout().guiRightPad, {swapped ? sticks.strafe : sticks.turn, sticks.forward});
}

// It lands in the middle of the pad, and slides from there. As a player's would, it keeps off a
// pad that is not shown, which takes no thumb.
void Hands::push(Thumb& thumb, const ScreenPicture& pad, Vec2 deflection) {
    if (!pad.object().isActiveInScene()) return lift(thumb);
    const Rect area = pad.screenRect();
    const bool isDown = thumb.position.has_value();
    thumb.position =
        flippedOnScreen(area.centre() + (isDown ? deflection * area.size() / 2.0f : Vec2(0)));
    driver_.pointer(isDown ? Kind::move : Kind::down, *thumb.position, thumb.finger);
}

void Hands::lift(Thumb& thumb) {
    if (thumb.position) driver_.pointer(Kind::up, *thumb.position, thumb.finger);
    thumb.position.reset();
}

// Until play begins, however the device is held counts as level.
void Hands::tilt(float forward, float turn) {
    constexpr float degreesPerGravity = 90;
    const InputGyro usual;
    const Vec2 degrees =
        isInGame() ? Vec2(turn * usual.maxPitch, forward * usual.maxRoll) : Vec2(0);
    driver_.tilt({degrees / degreesPerGravity, -1});
}

void Hands::letGo() {
    driver_.releaseAxes();
    lift(left_);
    lift(right_);
    tilt(0, 0);
}

void Hands::pressSecondButton() {
    if (!device().isTouch()) return input().reportPress(Button::brake);
    const Vec2 button = flippedOnScreen(layout().guiBreak->screenRect().centre());
    for (const Kind kind : {Kind::down, Kind::up}) driver_.pointer(kind, button, buttonFinger);
}

}  // namespace tools
