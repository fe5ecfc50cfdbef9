// The screech and sparks of a rotor or fuselage that scrapes something. Its object has the sound
// source, and the emitter is on it or below. The emitter rests until it is switched on here, so
// that sparks fly only while something scrapes, at the place the flight model keeps them.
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
