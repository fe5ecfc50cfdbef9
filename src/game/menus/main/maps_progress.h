// Writes on the map cards how many of each map's missions are won, and with how many stars.
#pragma once

#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

class checkCompleteLevels;

class MapsProgress : public Component {
public:
    Ref<TextWidget> levels1, levels2, stars1, stars2;

    void beforeFirstFrame() override;

private:
    Ref<checkCompleteLevels> check;
};

}  // namespace game
