// The hijacked tank: wear it down with rockets before it escapes.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class NoEscapeRocket : public Component {
public:
    // Shown by the score panel.
    static inline float& healthPunzer = processWide(100.0f);  // percent
};

}  // namespace game
