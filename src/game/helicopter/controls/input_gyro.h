// Flying by tilt. The names are those of a device held upright: `pitch` is the lean to the side,
// which turns, and `roll` the lean away from the player, which goes forward. Only the roll has a
// neutral, since nobody holds a screen flat. Angles are degrees. On "Player".
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class InputGyro : public Component {
public:
    // The leans that give full input.
    float maxPitch = 35;
    float maxRoll = 26;

    // In [-1, 1].
    float pitch = 0;
    float roll = 0;

    void StartMe() {}
    void UpdateMe();

    // The next update takes the present roll as neutral.
    void ResetRoll() { haveToSetDefaultRoll = true; }

private:
    void measure();

    float pitchReal = 0;
    float rollReal = 0;
    float defaultRoll = 0;
    bool haveToSetDefaultRoll = false;
};

}  // namespace game
