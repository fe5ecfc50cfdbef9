// What the instruments have in common: each is placed, before its first frame, from the anchors of
// the control layout, and reads the helicopter "Player". Rectangles are pixels from the top left.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;
class ManageGUI;

class Instrument : public Component {
public:
    void beforeFirstFrame() override;

protected:
    virtual void layOut(const ManageGUI& gui) = 0;

    // Metres, as the player is told it; nothing on the ground.
    std::optional<float> shownHeight() const;
    float shownSpeed() const;  // km/h

    Ref<HelicopterController> myAircraft;
};

}  // namespace game
