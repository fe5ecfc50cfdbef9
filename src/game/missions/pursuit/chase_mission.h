// The police chase: stay close to the robber until he is captured.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class ChaseMission : public Component {
public:
    // Shown by the score panel.
    static inline float& chasingProgress = processWide(0.0f);  // percent
    static inline bool& isCHASING = processWide(false);
};

}  // namespace game
