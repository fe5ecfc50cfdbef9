// One clip being played: whether it runs, and how far it has got. This is counted in the game's own
// frames and never asked of the sound card, so the rules behave the same with and without one.
#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.h"

namespace engine {

class Playback {
public:
    // Goes on from a pause or a seek; otherwise starts the clip from its beginning.
    void start(SoundClip clip, float delay = 0);
    void pause() { running_ = false; }
    void stop();
    void seek(double seconds);

    void advance(float seconds, float pitch, bool loop);

    // True during the delay too.
    bool running() const { return running_; }
    bool sounding() const { return running_ && delay_ <= 0; }
    double position() const { return position_; }
    const SoundClip& clip() const { return clip_; }
    // Names one unbroken stretch of sound. It changes with every start and seek.
    std::uint64_t stretch() const { return stretch_; }

private:
    void beginStretch();

    SoundClip clip_;
    double position_ = 0;
    float delay_ = 0;
    bool running_ = false;
    std::uint64_t stretch_ = 0;
};

}  // namespace engine
