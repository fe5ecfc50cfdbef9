// The way out to the sound card, or to memory. Once a frame it is told what should be heard, and it
// starts, adjusts and fades its channels to match. A limiter keeps the sum from clipping.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/math/vector.h"

namespace engine {

struct Voice {
    std::uint64_t id = 0;  // the same from frame to frame, while the sound goes on unbroken
    SoundClip clip;
    double position = 0;  // where to begin, in seconds, if the voice is new
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction = worldForward;  // in the listener's axes
};

class Mixer {
public:
    static constexpr int memoryFramesPerSecond = 48000;

    // Both give nothing if the device cannot be opened.
    static std::unique_ptr<Mixer> toSoundCard();
    static std::unique_ptr<Mixer> toMemory();

    virtual ~Mixer() = default;

    // With more voices than channels, the quietest are left out.
    virtual void play(std::vector<Voice> voices) = 0;

    // For a mixer to memory: fills the buffer with the next frames, left and right in turn.
    virtual void render(std::span<float> samples) = 0;
};

}  // namespace engine
