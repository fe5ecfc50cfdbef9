// A recorded sound, as 16-bit samples in memory. Clips are shared and never change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct SoundSamples {
    int framesPerSecond = 44100;
    // 1 or 2. Only a clip of one channel seems to come from a direction.
    int channels = 1;
    // The channels of each frame in turn, left first.
    std::vector<std::int16_t> values;

    int frames() const { return static_cast<int>(values.size()) / channels; }
    double seconds() const { return static_cast<double>(frames()) / framesPerSecond; }
};

using SoundClip = std::shared_ptr<const SoundSamples>;

}  // namespace engine
