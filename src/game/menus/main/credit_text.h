// The credits, drawn across the middle of the screen.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class CreditText : public Component {
public:
    void beforeFirstFrame() override;
    void onDraw(Painter& painter) override;

private:
    int sizeTitre = 0;
    int sizeText = 0;
};

}  // namespace game
