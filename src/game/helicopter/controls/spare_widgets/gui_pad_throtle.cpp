/*
 * StartMe measures the base picture and has to run first, as the other steps use its zero line and
 * travel. UpdateMe turns the finger's height into a target, eases position towards it and has
 * ThrottleCmdSet draw the lever there.
 */
#include "game/helicopter/controls/spare_widgets/gui_pad_throtle.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

// Shares of the base's height.
constexpr float leverShare = 0.086f;
constexpr float travelShare = 0.8f;
constexpr float reachBelow = 0.2f;

constexpr float followRate = 3;

}  // namespace

void GuiPadThrotle::StartMe() {
    startOnPicture();
    guiMobilePad = object().findChild("MobilePad")->get<ScreenPicture>();
    const Rect base = myGui->pixelRect;
    mobilePadHeight = leverShare * base.height;
    SizeYTop = travelShare * base.height;
    SizeYBot = base.height - SizeYTop;
    // For a base 200 high at y 100 the travel is 160 above and 40 below, with zero at 140; a
    // finger at 220 then aims for 0.5.
    PositionY0 = base.y + SizeYBot;
    touchZone = {base.x, base.y - reachBelow * base.height, base.width,
                 (1 + reachBelow) * base.height};
    position = targetPosition = Vec2(0);
    ThrottleCmdSet(0);
}

void GuiPadThrotle::UpdateMe(const Touch& touch) {
    if (!track(touch)) return;
    // A finger below the zero line leaves the target as it was.
    if (touch.position.y >= PositionY0)
        targetPosition.y = clamp01((touch.position.y - PositionY0) / SizeYTop);
    position.y = OrrinUtils::SmoothFollow(position.y, targetPosition.y, followRate * frameTime());
    if (!touch.lifted()) ThrottleCmdSet(position.y);
}

void GuiPadThrotle::ThrottleCmdSwitch(bool ground) {
    myGui->picture = ground ? PadGround : PadFly;
}

void GuiPadThrotle::ThrottleCmdSet(float y) {
    position.y = y;
    // Any negative value puts the lever at one place, half way down the lower part.
    const float height = PositionY0 + (y < 0 ? -SizeYBot / 2 : SizeYTop * y);
    guiMobilePad->pixelRect =
        Rect::around({guiCenter.x, height}, {touchZone.width, mobilePadHeight});
}

}  // namespace game
