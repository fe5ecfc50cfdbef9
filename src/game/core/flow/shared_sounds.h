// The little that many components do with sound.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

// The click of the persistent object "ClicButton".
void playClick();

// Plays the first sound source on the component's object, if it has one.
void playOwnSound(const Component& component);

void resumeSoundUnlessMuted();

}  // namespace game
