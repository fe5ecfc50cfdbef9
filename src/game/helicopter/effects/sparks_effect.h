// The screech and sparks of a rotor or fuselage that scrapes something. Its object has the sound
// source, and the emitter is on it or below.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class SparksEffect : public Component {
public:
    void ActiveSparks();
    void DesactiveSparks();

private:
    void setEmitting(bool emitting);
};

}  // namespace game
