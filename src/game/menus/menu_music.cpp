/*
 * Hands the tune's position from one source to another through Config::AudioTime, which is read
 * before the source stops.
 */
#include "game/menus/menu_music.h"

#include "engine/audio/sound_source.h"
#include "game/core/state/config.h"

namespace game {

void takeUpMusic(SoundSource& music) {
    if (music.isPlaying() || Config::muteMusic) return;
    music.seek(Config::AudioTime);
    music.play();
}

void leaveOffMusic(SoundSource& music) {
    if (music.isPlaying()) Config::AudioTime = music.playPosition();
    music.stop();
}

}  // namespace game
