/*
 * Places the square advert in screen pixels, scaling virtual sizes by Config::WidthRatio, and
 * moves a dialog's panel aside by half the width the advert takes up.
 */
#include "game/menus/dialogs/advert_place.h"

#include "engine/platform/device.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/state/config.h"

namespace game {
namespace {

// On the virtual screen.
constexpr float margin = 6;
constexpr float pauseSide = 200;
constexpr float resultSide = 250;

void show(Object& advert, float bottom, float side) {
    advert.get<ScreenPicture>()->pixelRect = {margin * Config::WidthRatio, bottom, side, side};
    advert.setActive(true);
}

}  // namespace

void showPauseAdvert(Object& advert) {
    const float side = pauseSide * Config::WidthRatio;
    show(advert, (device().screenSize().y - side) / 2, side);
}

void showResultAdvert(Object& advert) {
    const float side = resultSide * Config::WidthRatio;
    show(advert, device().screenSize().y - side - margin * Config::WidthRatio, side);
}

void ClearOfAdvert::afterFrame() {
    const ScreenPicture& advert = *advert_->get<ScreenPicture>();
    // The right edge counts the margin too. Without a picture the shift is 0 and the panel is
    // centred again.
    const float pixels = advert.picture ? advert.screenRect().farCorner().x : 0;
    // On a screen 1000 pixels wide with the advert ending at 200, the free middle is 600, which is
    // 100 right of the centre.
    object().get<Panel>()->layout.offset.x =
        pixels / 2 / object().findAbove<Canvas>()->pixelsPerUnit();
}

}  // namespace game
