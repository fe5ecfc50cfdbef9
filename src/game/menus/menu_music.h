// The tune that the menu and the garage share. Each takes it up where the other left off.
#pragma once

#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

void takeUpMusic(SoundSource& music);
void leaveOffMusic(SoundSource& music);

}  // namespace game
