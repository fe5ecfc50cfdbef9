/*
 * Developer controls: flags that cross-fade an animator to a clip, and a row of buttons that hand
 * the view to one of three cameras.
 */
#include "game/world/decoration/viewing_aids.h"

#include "engine/platform/device.h"
#include "engine/ui/painter.h"
#include "game/core/state/config.h"

namespace game {

void TestMocap::onFrame() {
    if (run) animator->crossFade("run");
    if (idle) animator->crossFade("idle");
    if (handsUp) animator->crossFade("handsUp");
}

void SwitchView::onDraw(Painter& painter) {
    constexpr float stride = 200;
    // Position and size become pixels here, as the stride already is: with pos.x 0.1 on a screen
    // 1000 wide, the buttons start at 100, 300 and 500.
    const Vec2 corner = pos * device().screenSize(), extent = size * device().screenSize();
    Rect area{corner.x, corner.y, extent.x, extent.y};
    for (const auto& [label, camera] :
         {std::pair{"Camera01", mainCam}, {"Camera02", subCam01}, {"Camera03", subCam02}}) {
        if (painter.button(area, label, Config::guiskin->button, label)) {
            // All three go off first, so that only the chosen one is left on.
            DisableCam();
            camera->setEnabled(true);
        }
        area.x += stride;
    }
}

void SwitchView::DisableCam() {
    for (const Ref<Camera>& camera : {mainCam, subCam01, subCam02}) camera->setEnabled(false);
}

}  // namespace game
