// Where the house advert stands beside the dialogs. Its object has a screen picture.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// Halfway up the left edge.
void showPauseAdvert(Object& advert);

// In the top left corner.
void showResultAdvert(Object& advert);

// Moves a dialog's panel from the middle of the screen to the middle of what the advert leaves, for
// as long as there is an advert to show.
class ClearOfAdvert : public Component {
public:
    explicit ClearOfAdvert(Object& advert) : advert_(advert) {}

    void afterFrame() override;

private:
    Ref<Object> advert_;
};

}  // namespace game
