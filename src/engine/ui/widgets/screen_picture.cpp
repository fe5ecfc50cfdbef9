/*
 * Places a picture from its pixel rectangle and its object's position, draws it, and passes a
 * click on it to the object's components.
 */
#include "engine/ui/widgets/screen_picture.h"

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_tracker.h"

namespace engine {

ScreenPicture::ScreenPicture(Definition definition)
    : RootWidget(definition.depth),
      picture(std::move(definition.picture)),
      pixelRect(definition.pixelRect),
      tint(definition.tint) {}

Rect ScreenPicture::screenRect() const {
    // An x of 0.5 on a screen 800 pixels wide moves the rectangle by 400.
    return pixelRect.moved(Vec2(object().position()) * device().screenSize());
}

void ScreenPicture::paint(Painter& painter, const Rect&) {
    Rect area = flippedOnScreen(screenRect());
    if (picture && keepsShape) {
        // The smaller scale keeps the whole picture inside: 100 by 50 in a 200 by 200 area becomes
        // 200 by 100.
        const Vec2 scales = area.size() / picture.size();
        area = Rect::around(area.centre(), picture.size() * std::min(scales.x, scales.y));
    }
    if (picture && object().listensTo(Callback::tap)) painter.target(area, this);
    painter.tint(tint.shaded(2).withAlpha(clamp01(2 * tint.a)));
    painter.picture(area, picture);
}

void ScreenPicture::onClick() {
    object().notify(Callback::tap, [](Component& component) { component.onTap(); });
}

}  // namespace engine
