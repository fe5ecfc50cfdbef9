// A throttle lever, which the shipped layout does not use. It follows the finger at its own pace
// from 0 to 1, and stays where it is left. The lever is the child "MobilePad".
#pragma once

#include "engine/ui/picture.h"
#include "game/helicopter/controls/gui_pad.h"

namespace game {

class GuiPadThrotle : public TouchPad {
public:
    Picture PadGround, PadFly;  // of the base
    Vec2 targetPosition{0};
    Ref<ScreenPicture> guiMobilePad;

    void StartMe();
    void UpdateMe(const Touch& touch);

    void ThrottleCmdSwitch(bool ground);
    void ThrottleCmdSet(float y);

private:
    void reset() override { TouchWidget::reset(); }

    float mobilePadHeight = 0;
    float PositionY0 = 0;  // the lever's zero line
    float SizeYTop = 0;    // its travel above that
    float SizeYBot = 0;
};

}  // namespace game
