/*
 * Keeps a clip's place by adding up frame times, and numbers each unbroken stretch so that the
 * mixer can tell a restart from a sound going on.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Playback::start(SoundClip clip, float delay) {
    if (!clip) return stop();
    const bool otherClip = clip_ && clip_ != clip;
    // A place set by seek is kept only if nothing was running, the clip has not changed and the
    // place lies within it.
    if (running_ || otherClip || position_ >= clip->seconds()) position_ = 0;
    clip_ = std::move(clip);
    delay_ = delay;
    running_ = true;
    beginStretch();
}

void Playback::stop() {
    *this = {};
}

void Playback::seek(double seconds) {
    position_ = seconds > 0 ? seconds : 0;
    beginStretch();
}

void Playback::advance(float seconds, float pitch, bool loop) {
    if (!running_) return;
    if (delay_ > 0) {
        delay_ -= seconds;
        return;
    }
    position_ += seconds * std::max(pitch, 0.0f);
    if (position_ < clip_->seconds()) return;
    if (!loop) return stop();
    // The overshoot is kept: 2.1 seconds into a loop of 2 goes on from 0.1.
    position_ = std::fmod(position_, clip_->seconds());
}

void Playback::beginStretch() {
    static std::uint64_t stretches = 0;
    stretch_ = ++stretches;
}

}  // namespace engine
