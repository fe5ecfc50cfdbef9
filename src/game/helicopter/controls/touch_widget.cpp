#include "game/helicopter/controls/touch_widget.h"

#include "engine/scene/object.h"

namespace game {

void TouchWidget::setActive(bool active) {
    isActive = active;
    if (!active) reset();
}

void TouchWidget::start(const Rect& zone) {
    isActive = true;
    touchZone = zone;
}

void TouchWidget::reset() {
    status = Config::touchNone;
    lastFingerId = noFinger;
}

bool TouchWidget::track(const Touch& touch) {
    if (!isActive) return false;
    if (touch.began()) {
        // A control that is not shown, as the lessons' pads before their turn, takes no finger.
        if (!object().isActiveInScene() || !touchZone.contains(touch.position)) return false;
        status = Config::touchDown;
        lastFingerId = touch.finger;
        return true;
    }
    if (touch.finger != lastFingerId) return false;
    status = touch.lifted() ? Config::touchUp : Config::touchMove;
    return true;
}

}  // namespace game
