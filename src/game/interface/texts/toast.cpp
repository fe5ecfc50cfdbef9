/*
 * Activates its own object to show a message and deactivates it from the frame callback once four
 * seconds have run down. A new message replaces the text and restarts the count.
 */
#include "game/interface/texts/toast.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/core/state/config.h"

namespace game {

void Toast::onCreate() {
    toastText = object().findBelow<TextWidget>();
    Config::myToast = this;
    object().setActive(false);
}

void Toast::showToast(std::string msg) {
    constexpr float secondsShown = 4;
    count = secondsShown;
    toastText->text = std::move(msg);
    object().setActive(true);
}

void Toast::onFrame() {
    count = std::max(count - frameTime(), 0.0f);
    if (count == 0) object().setActive(false);
}

}  // namespace game
