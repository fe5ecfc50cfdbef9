// Measures the sounds as the build has baked them.
#include "content/sounds/sounds.h"

#include <filesystem>
#include <map>
#include <valarray>

#include <gtest/gtest.h>

#include "engine/audio/wave_file.h"
#include "engine/math/scalar.h"
#include "engine/storage/asset_files.h"

namespace content {
namespace {

using engine::SoundSamples;

const std::map<std::string, SoundSamples>& bakedSounds() {
    static const auto sounds = [] {
        std::map<std::string, SoundSamples> found;
        for (const auto& file :
             std::filesystem::directory_iterator(engine::shippedPath("sounds"))) {
            found[file.path().stem()] =
                engine::decodeWave(engine::readFile(file.path()).value()).value();
        }
        return found;
    }();
    return sounds;
}

// Of the first channel, from -1 to 1, going round as a loop does.
float sampleAt(const SoundSamples& sound, int frame) {
    return sound.values[(frame + sound.frames()) % sound.frames() * sound.channels] / 32768.0f;
}

// How sharply the wave bends there. A click is a bend far sharper than those around it.
float bendAt(const SoundSamples& sound, int frame) {
    return std::abs(sampleAt(sound, frame - 1) - 2 * sampleAt(sound, frame) +
                    sampleAt(sound, frame + 1));
}

// A coarse spectrogram, in decibels below its own loudest cell: half octaves from 60 Hz up, over
// sixteenths of a second.
std::valarray<float> portraitOf(const SoundSamples& sound) {
    constexpr int bands = 15;
    constexpr int slices = 24;
    constexpr int slicesPerSecond = 16;
    constexpr float damping = 0.3f;
    constexpr float floor = 1e-3f;
    const int frames = std::min(sound.frames(), slices * sound.framesPerSecond / slicesPerSecond);

    std::valarray<float> energy(bands * slices);
    for (int band = 0; band < bands; ++band) {
        const float rate =
            2 * std::sin(engine::pi * 60 * std::exp2(band / 2.0f) / sound.framesPerSecond);
        float low = 0, middle = 0;
        for (int frame = 0; frame < frames; ++frame) {
            low += rate * middle;
            middle += rate * (sampleAt(sound, frame) - low - damping * middle);
            energy[band * slices + frame * slicesPerSecond / sound.framesPerSecond] +=
                middle * middle;
        }
    }
    return 10.0f * std::log10(energy / energy.max() + floor);
}

TEST(Sounds, EachIsLoudEnoughToHearAndNoneClips) {
    EXPECT_GT(bakedSounds().size(), 30u);
    for (const auto& [name, sound] : bakedSounds()) {
        const auto [lowest, highest] = std::ranges::minmax(sound.values);
        const float peak = std::max(-lowest, +highest) / 32768.0f;
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LT(peak, 0.95f) << name;
    }
}

// A sound that is played once begins and ends in silence, so the same measure holds for it.
TEST(Sounds, NoneClicksWhereItsEndMeetsItsBeginning) {
    constexpr int neighbours = 300;
    constexpr float inaudible = 0.002f;
    for (const auto& [name, sound] : bakedSounds()) {
        float around = 0;
        for (int frame = 1; frame < neighbours; ++frame) {
            around = std::max({around, bendAt(sound, frame), bendAt(sound, -1 - frame)});
        }
        EXPECT_LT(std::max(bendAt(sound, -1), bendAt(sound, 0)), 1.2f * around + inaudible) << name;
    }
}

TEST(Sounds, NoTwoAreAlike) {
    // Two stretches of the same rain are 1.8 dB apart.
    constexpr float leastDecibelsApart = 2;
    std::map<std::string, std::valarray<float>> portraits;
    for (const auto& [name, sound] : bakedSounds()) {
        const std::valarray<float> portrait = portraitOf(sound);
        for (const auto& [otherName, other] : portraits) {
            const std::valarray<float> gap = portrait - other;
            EXPECT_GT(std::sqrt((gap * gap).sum() / gap.size()), leastDecibelsApart)
                << name << " and " << otherName;
        }
        portraits[name] = portrait;
    }
}

TEST(Sounds, TheMenusTuneIsLongAndIsReadOnce) {
    EXPECT_GE(sounds::menuTune()->seconds(), 45);
    EXPECT_EQ(sounds::menuTune(), sounds::menuTune());
}

}  // namespace
}  // namespace content
