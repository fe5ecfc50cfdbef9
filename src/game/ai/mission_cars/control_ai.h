// Keeps a mission's cars switched off until the player comes near, and removes those left behind.
#pragma once

#include "game/ai/mission_cars/ai_main.h"

namespace game {

class ControlAI : public Component {
public:
    std::vector<Ref<AIMain>> allAI;
    Ref<Object> myPlayer;

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void watch(const AIMain& ai) const;
};

}  // namespace game
