// Sets a vehicle back on its wheels when it has lain on its side or its roof for a while.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class FlipHelper : public Component {
public:
    float MaxFlippedTime = 1.5f;

    void onFrame() override;

private:
    float m_LastTimeUp = 0;
};

}  // namespace game
