/*
 * Turns samples into WAV bytes and back by copying one fixed header and the samples as they lie in
 * memory. Both directions rely on headerFor: encoding writes the header it builds, and decoding
 * accepts only a header equal to it in every field.
 */
#include "engine/audio/wave_file.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little,
              "WAV files are copied to memory as they are");

constexpr std::uint32_t bytesPerSample = sizeof(std::int16_t);

// The fields stand in the file's order, each at a multiple of its own size, so there is no padding
// and the struct is copied whole as 44 bytes. A new or moved field changes the file format.
struct WaveHeader {
    char fileTag[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesThatFollow = 0;
    char formatTag[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t uncompressed = 1;
    std::uint16_t channels = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 8 * bytesPerSample;
    char dataTag[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const WaveHeader&) const = default;
};

WaveHeader headerFor(std::uint16_t channels, std::uint32_t framesPerSecond,
                     std::uint32_t dataBytes) {
    // The length leaves out the first tag and itself: 44 - 8 = 36, so 100 bytes of data give 136.
    constexpr std::uint32_t restOfHeader = sizeof(WaveHeader) - offsetof(WaveHeader, formatTag);
    return {.bytesThatFollow = restOfHeader + dataBytes,
            .channels = channels,
            .framesPerSecond = framesPerSecond,
            .bytesPerSecond = framesPerSecond * channels * bytesPerSample,
            .bytesPerFrame = static_cast<std::uint16_t>(channels * bytesPerSample),
            .dataBytes = dataBytes};
}

// The data must be all that follows the header, so a file with further chunks is refused. The
// comparison comes before the remainder, which then divides by 2 or 4 and never by 0. In stereo, 6
// bytes fail, as 6 % 4 leaves half a frame.
bool describes(const WaveHeader& header, std::string_view data) {
    return (header.channels == 1 || header.channels == 2) && header.framesPerSecond > 0 &&
           header == headerFor(header.channels, header.framesPerSecond, data.size()) &&
           !data.empty() && data.size() % header.bytesPerFrame == 0;
}

}  // namespace

std::string encodeWave(const SoundSamples& sound) {
    const WaveHeader header =
        headerFor(sound.channels, sound.framesPerSecond, sound.values.size() * bytesPerSample);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(sound.values.data()), header.dataBytes);
}

std::optional<SoundSamples> decodeWave(std::string_view bytes) {
    WaveHeader header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view data = bytes.substr(sizeof header);
    if (!describes(header, data)) return std::nullopt;

    SoundSamples sound{.framesPerSecond = static_cast<int>(header.framesPerSecond),
                       .channels = header.channels};
    sound.values.resize(data.size() / bytesPerSample);
    std::memcpy(sound.values.data(), data.data(), data.size());
    return sound;
}

}  // namespace engine
