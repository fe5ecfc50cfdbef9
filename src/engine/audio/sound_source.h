// Plays sound from an object. It has one clip that can be started, paused and looped, and can lay
// any number of single sounds over it. It falls silent when it stops running. Time is real time:
// only a paused listener holds sound still, not the time scale.
#pragma once

#include <vector>

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

// These may be changed at any time; a new clip is heard from the next `play`.
struct SoundSettings {
    SoundClip clip;
    float volume = 1;
    float pitch = 1;  // and speed
    bool loop = false;
    bool playsWhenEnabled = false;

    // 0 is flat: the same wherever the listener is. 1 comes from the object, at full volume within
    // `nearDistance` metres, then fading until it is gone at `farDistance`.
    float spatialBlend = 0;
    float nearDistance = 15;
    float farDistance = 200;
};

class SoundSource : public Component, public SoundSettings {
public:
    using Definition = SoundSettings;
    static constexpr int priority = enginePriority;

    explicit SoundSource(Definition definition = {}) : SoundSettings(std::move(definition)) {}

    // Goes on from a pause or a seek; otherwise starts the clip from its beginning.
    void play() { playAfter(0); }
    void playAfter(float delay);
    // Makes that the source's clip, and plays it.
    void play(SoundClip newClip);
    // Over whatever else is playing, and without looping.
    void playOnce(SoundClip single);

    void pause() { main_.pause(); }
    void stop();

    // Single sounds count, and so does a clip that waits for its delay or for the listener.
    bool isPlaying() const { return main_.running() || !singles_.empty(); }

    // Seconds into the clip.
    float playPosition() const { return static_cast<float>(main_.position()); }
    void seek(float seconds) { main_.seek(seconds); }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Audio;

    bool canPlay() const;
    void advance(float seconds);

    Playback main_;
    std::vector<Playback> singles_;
};

}  // namespace engine
