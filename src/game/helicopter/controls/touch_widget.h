// What all on-screen controls share: a zone, and the one finger that landed in it, which they then
// follow wherever it goes. Whoever reads a released widget resets it. Places are screen pixels from
// the bottom left.
#pragma once

#include "engine/input/input_frame.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "game/core/state/config.h"

namespace engine {
class ScreenPicture;
}

namespace game {

class TouchWidget : public Component {
public:
    static constexpr int noFinger = -1;

    // Config's touchNone, touchDown, touchMove or touchUp.
    int status = Config::touchNone;
    int lastFingerId = noFinger;
    bool isActive = false;
    Rect touchZone;

    // Switching it off resets it.
    void setActive(bool active);

protected:
    void start(const Rect& zone);
    virtual void reset();

    // Whether the touch was this widget's.
    bool track(const Touch& touch);
};

}  // namespace game
