/*
 * Plays sounds through lookups that may find nothing, in which case the call stays silent, and
 * resumes the listener only while Config::muteAll is off.
 */
#include "game/core/flow/shared_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"
#include "game/core/state/config.h"

namespace game {

void playClick() {
    if (const auto click = findOn<SoundSource>("ClicButton")) click->play();
}

void playOwnSound(const Component& component) {
    if (const auto sound = component.object().get<SoundSource>()) sound->play();
}

void resumeSoundUnlessMuted() {
    if (!Config::muteAll) audio().listenerPaused = false;
}

}  // namespace game
