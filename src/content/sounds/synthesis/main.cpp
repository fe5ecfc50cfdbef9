// Bakes every sound of the game into a folder of WAV files. The build runs it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>

#include "content/sounds/synthesis/recipes/recipe.h"
#include "engine/audio/wave_file.h"

namespace content::synthesis {
namespace {

constexpr double highestPeak = 0.9;

// Takes the average off a loop, so that it swings about zero. A high-pass filter, as in trimmed,
// would ring on past the loop's length and spoil the join. Starting the sum from 0.0 makes it run
// in double rather than float.
Signal centred(Signal loop) {
    const double offset =
        std::reduce(loop.samples.begin(), loop.samples.end(), 0.0) / loop.samples.size();
    for (float& sample : loop.samples) sample -= offset;
    return loop;
}

// Drops the rumble below hearing and the tail too faint to hear, and ends in silence.
Signal trimmed(const Signal& raw) {
    constexpr double lowestPitch = 20;
    constexpr double fade = 0.01;
    Signal sound = raw.highPass(lowestPitch);
    // Measured after the filter, so that removed rumble does not raise the threshold. The trimming
    // stops at the peak at the latest, and a silent sound keeps its samples, since nothing is
    // below 0.
    const double faintest = 0.003 * sound.peak();
    while (std::abs(sound.samples.back()) < faintest) sound.samples.pop_back();
    // The fall begins one fade before the end and so reaches 0 just as the samples run out. The
    // half-millisecond rise does the same for the start.
    return sound * held(sound.seconds() - fade, 0.0005, fade);
}

std::vector<Signal> channelsOf(const Recipe& recipe) {
    std::vector<Signal> channels{recipe.make()};
    if (recipe.makeRight) channels.push_back(recipe.makeRight());
    for (Signal& channel : channels)
        channel = recipe.sound.loops ? centred(channel) : trimmed(channel);
    return channels;
}

// The recipe's loudness, or as near to it as the peaks allow.
double gainFor(const std::vector<Signal>& channels, double loudness) {
    // One gain serves all channels, so the balance between left and right survives. For a wanted
    // 0.5, a channel with loudness 0.25 and peak 0.6 allows min(2, 1.5) = 1.5, and ends at 0.375.
    double gain = INFINITY;
    for (const Signal& channel : channels) {
        gain = std::min({gain, loudness / channel.loudness(), highestPeak / channel.peak()});
    }
    return gain;
}

engine::SoundSamples samplesOf(const Recipe& recipe) {
    const std::vector<Signal> channels = channelsOf(recipe);
    // With peaks held to 0.9, the largest value is about 29490, which fits 16 bits.
    const double scale =
        gainFor(channels, recipe.loudness) * std::numeric_limits<std::int16_t>::max();
    engine::SoundSamples sound{.framesPerSecond = sampleRate,
                               .channels = static_cast<int>(channels.size())};
    // Writes the channels interleaved, one value from each per frame. The first sets the number of
    // frames, so the others must be at least as long, or at() throws.
    for (std::size_t frame = 0; frame < channels.front().samples.size(); ++frame) {
        for (const Signal& channel : channels)
            sound.values.push_back(std::lround(scale * channel.samples.at(frame)));
    }
    return sound;
}

bool bake(const Recipe& recipe, const std::filesystem::path& folder) {
    const std::filesystem::path path = (folder / recipe.sound.name).replace_extension("wav");
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the condition brings a full disk to light here, while it can still be
    // reported.
    if (file << engine::encodeWave(samplesOf(recipe)) << std::flush) return true;
    std::perror(path.c_str());
    return false;
}

bool bakeAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Recipes& group :
         {helicopterRecipes(), impactRecipes(), equipmentRecipes(), vehicleRecipes(),
          natureRecipes(), voiceRecipes(), interfaceRecipes(), musicRecipes()}) {
        for (const Recipe& recipe : group) {
            // Stops at the first failure; files already written stay in the folder.
            if (!bake(recipe, folder)) return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace content::synthesis

int main(int count, char** arguments) {
    // The program's own name counts as one, so 2 means a single folder.
    if (count != 2) {
        std::fputs("Usage: bake-sounds FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    return content::synthesis::bakeAll(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
