#include "engine/audio/mixer.h"

#include <algorithm>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

constexpr std::size_t mostVoices = 32;
// Headroom: a few loud sounds together should not yet need the limiter, whose work can be heard.
constexpr float masterGain = 1.1f;
// A sound that is cut off clicks, so a channel dies away over a few frames.
constexpr float fadePerFrame = 0.3f;
constexpr float inaudibleGain = 0.002f;

// OpenAL keeps a copy of every clip it is given whole. A longer one, such as a scene's music, is
// handed over a little at a time instead, so that it is held only once. The queue lasts long enough
// for the longest frame.
constexpr double longestWholeClip = 10;  // seconds
constexpr int streamedPieces = 4;
constexpr double secondsPerPiece = 0.5;

bool isStreamed(const SoundClip& clip) {
    return clip->seconds() > longestWholeClip;
}

ALenum formatOf(const SoundSamples& samples) {
    return samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

void fill(ALuint buffer, const SoundSamples& samples, std::span<const std::int16_t> values) {
    alBufferData(buffer, formatOf(samples), values.data(),
                 static_cast<ALsizei>(values.size_bytes()), samples.framesPerSecond);
}

// One OpenAL source, playing one voice: from a buffer of the whole clip, or from a queue of pieces.
class Channel {
public:
    // Without a buffer, the clip is streamed.
    Channel(const Voice& voice, ALuint buffer) : buffer_(buffer) {
        alGenSources(1, &source_);
        if (buffer != 0) {
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(voice.position));
        } else {
            startStream(voice);
        }
        follow(voice);
        alSourcePlay(source_);
    }
    ~Channel() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(static_cast<ALsizei>(pieces_.size()), pieces_.data());
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void follow(const Voice& voice) {
        setGain(voice.gain);
        alSourcef(source_, AL_PITCH, voice.pitch);
        loops_ = voice.loop;
        alSourcei(source_, AL_LOOPING, voice.loop && !clip_);
        // OpenAL's listener looks along -z, ours along +z.
        alSource3f(source_, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    }

    // Refills the pieces that have been heard. After a frame too long for the queue the source has
    // stopped, and goes on where it was.
    void stream() {
        if (!clip_) return;
        ALint heard = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &heard);
        for (; heard > 0; --heard) {
            ALuint piece = 0;
            alSourceUnqueueBuffers(source_, 1, &piece);
            queue(piece);
        }
        ALint state = 0, queued = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_STOPPED && queued > 0) alSourcePlay(source_);
    }

    void fade() { setGain(gain_ * fadePerFrame); }
    bool silent() const { return gain_ < inaudibleGain; }
    ALuint buffer() const { return buffer_; }

private:
    void setGain(float gain) { alSourcef(source_, AL_GAIN, gain_ = gain); }

    void startStream(const Voice& voice) {
        clip_ = voice.clip;
        loops_ = voice.loop;
        const auto frame = static_cast<std::size_t>(voice.position * clip_->framesPerSecond);
        next_ = std::min(frame * clip_->channels, clip_->values.size());
        pieces_.resize(streamedPieces);
        alGenBuffers(streamedPieces, pieces_.data());
        for (const ALuint piece : pieces_) queue(piece);
    }

    // The next piece of the clip, from its start again if it loops; nothing once it has ended.
    void queue(ALuint piece) {
        if (next_ == clip_->values.size() && loops_) next_ = 0;
        const std::span all(clip_->values);
        const std::size_t length =
            static_cast<std::size_t>(secondsPerPiece * clip_->framesPerSecond) * clip_->channels;
        const auto values = all.subspan(next_, std::min(length, all.size() - next_));
        if (values.empty()) return;
        fill(piece, *clip_, values);
        alSourceQueueBuffers(source_, 1, &piece);
        next_ += values.size();
    }

    ALuint source_ = 0;
    ALuint buffer_;
    float gain_ = 0;
    SoundClip clip_;  // while it is streamed
    std::vector<ALuint> pieces_;
    std::size_t next_ = 0;  // the first value not yet queued
    bool loops_ = false;
};

class OpenAlMixer final : public Mixer {
public:
    OpenAlMixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);  // The voices' gains already allow for distance.
        alListenerf(AL_GAIN, masterGain);
    }

    ~OpenAlMixer() override {
        channels_.clear();
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void play(std::vector<Voice> voices) override {
        keepLoudest(voices);
        fadeChannelsNotIn(voices);
        for (const Voice& voice : voices) {
            const auto [entry, isNew] =
                channels_.try_emplace(voice.id, voice, bufferOf(voice.clip));
            if (!isNew) entry->second.follow(voice);
        }
        for (auto& [id, channel] : channels_) channel.stream();
        forgetUnheldClips();
    }

    void render(std::span<float> samples) override {
        alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    static void keepLoudest(std::vector<Voice>& voices) {
        std::erase_if(voices, [](const Voice& voice) { return voice.gain < inaudibleGain; });
        if (voices.size() <= mostVoices) return;
        std::ranges::stable_sort(voices, std::greater{}, &Voice::gain);
        voices.resize(mostVoices);
    }

    void fadeChannelsNotIn(const std::vector<Voice>& voices) {
        std::erase_if(channels_, [](const auto& entry) { return entry.second.silent(); });
        for (auto& [id, channel] : channels_) {
            if (std::ranges::find(voices, id, &Voice::id) == voices.end()) channel.fade();
        }
    }

    // OpenAL keeps a copy of each clip, and the key here holds the clip itself, so one that nobody
    // else holds any more, such as a scene's music after the scene, would stay for good.
    void forgetUnheldClips() {
        std::erase_if(buffers_, [&](const auto& entry) {
            const auto& [clip, buffer] = entry;
            if (clip.use_count() > 1 || std::ranges::any_of(channels_, [&](const auto& channel) {
                    return channel.second.buffer() == buffer;
                }))
                return false;
            alDeleteBuffers(1, &buffer);
            return true;
        });
    }

    // None for a clip that is streamed.
    ALuint bufferOf(const SoundClip& clip) {
        if (isStreamed(clip)) return 0;
        ALuint& buffer = buffers_[clip];
        if (buffer != 0) return buffer;
        alGenBuffers(1, &buffer);
        fill(buffer, *clip, clip->values);
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<SoundClip, ALuint> buffers_;
    std::map<std::uint64_t, Channel> channels_;
};

std::unique_ptr<Mixer> mixerOn(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<OpenAlMixer>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::toSoundCard() {
    return mixerOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::toMemory() {
    return mixerOn(alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                    ALC_FREQUENCY, memoryFramesPerSecond});
}

}  // namespace engine
