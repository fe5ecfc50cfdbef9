/*
 * Drives one main playback and a list of single ones. The source is in the audio service's list
 * from onEnable until onDisable, which silences it first; advance moves the playbacks on and drops
 * singles that no longer run.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace engine {

void SoundSource::playAfter(float delay) {
    if (canPlay()) main_.start(clip, delay);
}

void SoundSource::play(SoundClip newClip) {
    // Kept even if the source cannot play now, so that a later play() finds it.
    clip = std::move(newClip);
    play();
}

void SoundSource::playOnce(SoundClip single) {
    if (single && canPlay()) singles_.emplace_back().start(std::move(single));
}

void SoundSource::stop() {
    main_.stop();
    singles_.clear();
}

void SoundSource::onEnable() {
    audio().sources_.push_back(this);
    if (playsWhenEnabled) play();
}

void SoundSource::onDisable() {
    stop();
    std::erase(audio().sources_, this);
}

bool SoundSource::canPlay() const {
    return isEnabled() && object().isActiveInScene();
}

void SoundSource::advance(float seconds) {
    main_.advance(seconds, pitch, loop);
    for (Playback& single : singles_) single.advance(seconds, pitch, /*loop=*/false);
    std::erase_if(singles_, [](const Playback& single) { return !single.running(); });
}

}  // namespace engine
