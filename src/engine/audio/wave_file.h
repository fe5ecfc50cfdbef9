// Sound as the bytes of a plain WAV file: one 44-byte header, then 16-bit samples.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"

namespace engine {

std::string encodeWave(const SoundSamples& sound);

// Nothing if the bytes are not such a file as `encodeWave` makes.
std::optional<SoundSamples> decodeWave(std::string_view bytes);

}  // namespace engine
