/*
 * Turns the registered sources into voices once a frame, as heard from the latest listener, and
 * passes them to the mixer. Voices are gathered before the sources advance, so a new sound is
 * handed over at its starting position and not one frame in. Without a mixer the sources still
 * advance, so clips end on time in silence too.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/log.h"
#include "engine/platform/system.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::unique_ptr<Mixer> openMixer(SoundOutput output) {
    // A named local, so that it lasts until the device has been opened or refused.
    const SilencedErrors silenced;
    return output == SoundOutput::memory ? Mixer::toMemory() : Mixer::toSoundCard();
}

// Falls off with distance as sound does, and is eased to nothing on the way to the far limit.
float gainAt(float distance, const SoundSettings& settings) {
    // This also keeps a zero distance out of the division. With limits of 10 and 100, a source at
    // 55 gets 10 / 55 * (1 - 0.5), about 0.09.
    if (distance <= settings.nearDistance) return 1;
    return settings.nearDistance / distance *
           (1 - smoothStep(settings.nearDistance, settings.farDistance, distance));
}

Voice voiceOf(const SoundSource& source, const Playback& playback, bool loop, const Pose& ears) {
    // The inverse of the listener's rotation brings the offset into the listener's own axes.
    const Vec3 offset =
        glm::conjugate(ears.rotation) * (source.object().position() - ears.position);
    // The stretch is the id, so a restart or a seek opens a new channel; the mixer does not move
    // one that is already playing. At a spatial blend of 0, distance has no effect and the sound
    // comes from straight ahead.
    return {.id = playback.stretch(),
            .clip = playback.clip(),
            .position = playback.position(),
            .gain = clamp01(source.volume) *
                    lerp(1, gainAt(length(offset), source), source.spatialBlend),
            .pitch = source.pitch,
            .loop = loop,
            .direction = lerp(worldForward, unit(offset), source.spatialBlend)};
}

}  // namespace

Audio::Audio(SoundOutput output) {
    if (output == SoundOutput::none) return;
    mixer_ = openMixer(output);
    if (!mixer_) logWarning("There is no sound device: playing in silence");
}

Audio::~Audio() = default;

void Audio::endFrame(float seconds) {
    if (mixer_) mixer_->play(voices());
    for (SoundSource* source : sources_) {
        listenerPaused ? source->singles_.clear() : source->advance(seconds);
    }
}

void Audio::render(std::span<float> samples) {
    require(mixer_ != nullptr, "there is no mix to render");
    mixer_->render(samples);
}

std::vector<Voice> Audio::voices() const {
    // The empty list still reaches the mixer, which then fades out the channels it has.
    if (listenerPaused || inBackground_) return {};
    const Pose ears = listeners_.empty() ? Pose{} : listeners_.back()->object().pose();
    std::vector<Voice> voices;
    for (const SoundSource* source : sources_) {
        if (source->main_.sounding())
            voices.push_back(voiceOf(*source, source->main_, source->loop, ears));
        for (const Playback& single : source->singles_)
            voices.push_back(voiceOf(*source, single, /*loop=*/false, ears));
    }
    return voices;
}

}  // namespace engine
